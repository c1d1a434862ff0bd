#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace driving {

// The terminus: the bus is frozen where it touches, confetti plays and the
// level completes 1 s of real time later.
class DropPoint : public engine::Component {
public:
    static constexpr double kCompleteSeconds = 1;

    engine::Ref<engine::GameObject> Confetti;

    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine CompleteLater();
    bool served_ = false;
};

}  // namespace driving
