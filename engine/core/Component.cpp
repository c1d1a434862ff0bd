/*
 * Drives a component through its life and calls its hooks at each change. The Run methods test the
 * current state first, so a call that does not apply does nothing, and they update that state
 * before calling the hook, so a hook that calls back in sees the new one. Being live and started
 * together decides the scene listing. Routines and delayed calls go to the schedulers with this
 * component as their owner.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace engine {

// Leaves the scene's lists, which would otherwise keep a pointer to a dead component.
Component::~Component() {
    if (listedIn_) listedIn_->Unlist(*this);
}

Transform& Component::transform() const { return owner_->transform(); }

bool Component::isActiveAndEnabled() const {
    return enabled_ && stage_ == Stage::Awoken && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // Before Awake or on an inactive object only the flag changes; RunEnable reads it later.
    if (stage_ != Stage::Awoken || !owner_->activeInHierarchy()) return;
    if (value)
        RunEnable();
    else
        RunDisable();
}

void Component::RunAwake() {
    if (stage_ != Stage::Created) return;
    stage_ = Stage::Awoken;
    Awake();
}

void Component::RunEnable() {
    if (live_ || !enabled_ || stage_ != Stage::Awoken || !owner_->activeInHierarchy()) return;
    live_ = true;
    // Start waits in a queue. If the component is disabled before its turn, started_ stays false
    // and the next enable queues it again.
    if (!started_) SceneManager::Get().QueueStart(*this);
    SyncListing();
    OnEnable();
}

void Component::RunDisable() {
    if (!live_) return;
    live_ = false;
    SyncListing();
    OnDisable();
}

void Component::RunStartIfPending() {
    if (started_ || !live_) return;
    started_ = true;
    SyncListing();
    Start();
}

void Component::SyncListing() {
    const bool wanted = live_ && started_;
    if (wanted == (listedIn_ != nullptr)) return;
    if (wanted)
        owner_->scene().List(*this);
    else
        listedIn_->Unlist(*this);
}

// The bit outlasts the listing, so InPass still answers false if the component is listed again.
void Component::LeavePass(FramePass pass) {
    idlePasses_ |= PassBit(pass);
    if (listedIn_) listedIn_->Unlist(*this, pass);
}

// Disabling comes first, so OnDisable precedes OnDestroy and anything it schedules is cancelled
// below. With the stage already Destroyed, StartRoutine refuses calls made from OnDestroy.
void Component::RunDestroy() {
    if (stage_ == Stage::Destroyed) return;
    RunDisable();
    const bool awoken = stage_ == Stage::Awoken;
    stage_ = Stage::Destroyed;
    RoutineScheduler::Get().StopAll(*this);
    InvokeScheduler::Get().Cancel(*this);
    if (awoken) OnDestroy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!owner_->activeInHierarchy() || stage_ == Stage::Destroyed) {
        Log::Get().Write("[Routine] not started: object '" + owner_->name() + "' is inactive");
        return {};
    }
    return RoutineScheduler::Get().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { RoutineScheduler::Get().Stop(handle); }

void Component::StopAllRoutines() { RoutineScheduler::Get().StopAll(*this); }

void Component::Invoke(std::string name, std::function<void()> call, float delaySeconds) {
    InvokeScheduler::Get().Add(*this, std::move(name), std::move(call), delaySeconds, -1);
}

void Component::InvokeRepeating(std::string name, std::function<void()> call, float delaySeconds, float periodSeconds) {
    InvokeScheduler::Get().Add(*this, std::move(name), std::move(call), delaySeconds, periodSeconds);
}

void Component::CancelInvoke() { InvokeScheduler::Get().Cancel(*this); }

void Component::CancelInvoke(const std::string& name) { InvokeScheduler::Get().Cancel(*this, name); }

bool Component::IsInvoking(const std::string& name) const { return InvokeScheduler::Get().IsPending(*this, name); }

}  // namespace engine
