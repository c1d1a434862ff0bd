#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine

namespace driving {

// A road sign that speaks its own sentence (and sound) each time the bus passes.
class SignMessage : public engine::Component {
public:
    engine::Ref<engine::AudioSource> sound;
    std::string textmessage;
    engine::Ref<engine::Text> texttype;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace driving
