#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/FramePass.h"
#include "engine/core/LiveList.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Collider;
class GameObject;
class Scene;
class Transform;
struct Collision;

// Behaviour attached to a GameObject. The engine calls the hooks:
//   Awake once, when the object is first active in the hierarchy (after the
//   whole scene is built, for objects a builder creates);
//   OnEnable / OnDisable each time the component starts or stops being active
//   and enabled; Start once, before the first FixedUpdate or Update;
//   FixedUpdate every 0.02 s of scaled time; Update and LateUpdate every frame;
//   OnDestroy when the object or component is destroyed, if Awake ran.
// Physics reports triggers and collisions after its step, never inside it.
// The scene calls the per-frame hooks from lists of its live components; the
// base versions of FixedUpdate, Update and LateUpdate take the component out
// of their pass, so an override never calls them.
class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    // Routines run on the owner's object: they stop for good when it leaves
    // the hierarchy or is destroyed. Starting one on an inactive object logs
    // and returns an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Delayed calls in scaled time; they keep running while the object is
    // inactive and end with the component. The name is for cancelling.
    void Invoke(std::string name, std::function<void()> call, float delaySeconds);
    void InvokeRepeating(std::string name, std::function<void()> call, float delaySeconds, float periodSeconds);
    void CancelInvoke();
    void CancelInvoke(const std::string& name);
    bool IsInvoking(const std::string& name) const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() { LeavePass(FramePass::FixedUpdate); }
    virtual void Update() { LeavePass(FramePass::Update); }
    virtual void LateUpdate() { LeavePass(FramePass::LateUpdate); }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}

    // The app going to the background (paused true) and coming back.
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationFocus(bool) {}

private:
    friend class GameObject;

    enum class Stage { Created, Awoken, Destroyed };

    void RunAwake();
    void RunEnable();
    void RunDisable();
    void RunStartIfPending();
    void RunDestroy();
    // In its scene's lists exactly while live and started.
    void SyncListing();
    void LeavePass(FramePass pass);
    bool InPass(FramePass pass) const { return (idlePasses_ & PassBit(pass)) == 0; }
    static std::uint8_t PassBit(FramePass pass) { return static_cast<std::uint8_t>(1u << static_cast<int>(pass)); }

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool live_ = false;  // OnEnable ran and OnDisable has not
    bool started_ = false;
    Stage stage_ = Stage::Created;
    std::uint64_t sequence_ = 0;   // creation order, across all objects
    std::uint8_t idlePasses_ = 0;  // hooks the component does not implement
    Scene* listedIn_ = nullptr;
    LiveList::Key listedKey_;

    friend class Scene;
    friend class SceneManager;
};

}  // namespace engine
