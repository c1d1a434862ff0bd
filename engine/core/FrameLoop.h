#pragma once

#include <vector>

namespace engine {

class FrameSystem;

// One frame, in this order (docs/frame.md):
//   input → fixed steps (as many as the scaled clock owes: FixedUpdate, the
//   systems' FixedStep: physics and its trigger/collision reports) → Update →
//   delayed calls → routines → LateUpdate → systems' LateStep (tweens) →
//   end-of-frame routines → render → destroys and scene changes → store commit.
// While the app is in the background only the real clock, the systems'
// RealtimeStep and the store commit run.
class FrameLoop {
public:
    static FrameLoop& Get();

    void AddSystem(FrameSystem& system);
    void RemoveSystem(FrameSystem& system);
    const std::vector<FrameSystem*>& systems() const { return systems_; }

    void Step(double realDelta);

private:
    void RunFixedSteps();

    std::vector<FrameSystem*> systems_;
};

}  // namespace engine
