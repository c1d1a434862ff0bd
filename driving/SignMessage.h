#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine

namespace driving {

// A road sign that speaks its own sentence (and sound) each time the bus
// passes it the way it faces (its object's forward, within 60 degrees).
class SignMessage : public engine::Component {
public:
    static constexpr float kFacingCosine = 0.5f;

    engine::Ref<engine::AudioSource> sound;
    std::string textmessage;
    engine::Ref<engine::Text> texttype;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace driving
