#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "parking/ParkingTriggers.h"

namespace parking {

// A scripted moment of a level: start a platform's animation and hide the
// driving controls, bring the controls back, or put the bus on the moving
// platform. The object switches itself off after its routine, so it fires
// once per activation.
class TriggersParking : public engine::Component {
public:
    static constexpr double kBarrierSeconds = 2.0;
    static constexpr double kSelfOffSeconds = 0.2;
    static constexpr double kControlsSeconds = 1.0;

    engine::Ref<engine::Animator> animPlayer;
    engine::Ref<engine::GameObject> controlsBtn;
    engine::Ref<engine::GameObject> elevator;
    ParkingTriggers parkingTrigger = ParkingTriggers::top;
    engine::Ref<engine::GameObject> blockerCube;
    engine::Ref<engine::GameObject> blockerCube1;

    // The animation trigger each platform value fires.
    static const char* AnimationTrigger(ParkingTriggers value);

    void TriggerFunc();

private:
    void MovePlatform();
    void ShowControls(bool shown);
    void CarryBus();
    engine::Routine Barrier();
    engine::Routine Controls();
};

}  // namespace parking
