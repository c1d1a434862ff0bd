#pragma once

namespace engine {

class Scene;

// A subsystem that takes part in the frame (physics, tweens, audio, the
// renderer, the ad stand-in). Each hook is called at its place in the frame
// order written in FrameLoop.
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    // After each FixedUpdate pass: step the world, then report contacts.
    virtual void FixedStep(double /*dt*/) {}
    // After LateUpdate.
    virtual void LateStep() {}
    virtual void Render() {}
    // Every frame, also while the app is in the background.
    virtual void RealtimeStep(double /*realDelta*/) {}
    // Before a scene's objects are destroyed by a load.
    virtual void SceneUnloading(Scene&) {}
};

}  // namespace engine
