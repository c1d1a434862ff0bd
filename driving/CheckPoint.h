#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace driving {

// A gate on the route: the bus drives through, it chimes and hands on.
class CheckPoint : public engine::Component {
public:
    engine::Ref<engine::GameObject> NextPoint;
    std::shared_ptr<engine::AudioClip> Clip;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace driving
