/*
 * Drives one frame by calling the input, clock, scenes, schedulers and registered systems in a
 * fixed sequence. Step is the entry point and picks between the full frame and a short background
 * one; RunFixedSteps is its inner loop for fixed-rate work. Both walk the same list of systems,
 * which the loop does not own.
 */
#include "engine/core/FrameLoop.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/core/PrefsStore.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace engine {

FrameLoop& FrameLoop::Get() { return Engine::Current().loop(); }

// Duplicates are not filtered: a system added twice gets every hook twice. It must outlive its
// place in the list.
void FrameLoop::AddSystem(FrameSystem& system) { systems_.push_back(&system); }

void FrameLoop::RemoveSystem(FrameSystem& system) { std::erase(systems_, &system); }

void FrameLoop::Step(double realDelta) {
    Input::Get().BeginFrame();
    Time& time = Time::Get();
    // Returning here leaves scenes, delayed calls and routines untouched, yet still commits the
    // store.
    if (Application::Get().inBackground()) {
        time.AdvanceRealtimeOnly(realDelta);
        for (auto* system : systems_) system->RealtimeStep(realDelta);
        PrefsStore::Get().CommitFrame();
        return;
    }
    time.BeginFrame(realDelta);
    for (auto* system : systems_) system->RealtimeStep(realDelta);

    SceneManager& scenes = SceneManager::Get();
    scenes.RunPendingStarts();
    RunFixedSteps();
    // Runs again so that starts queued during the fixed steps are handled before Update.
    scenes.RunPendingStarts();
    for (auto* scene : scenes.loadedScenes()) scene->Update();
    InvokeScheduler::Get().RunDue();
    RoutineScheduler::Get().ResumeDue();
    for (auto* scene : scenes.loadedScenes()) scene->LateUpdate();
    for (auto* system : systems_) system->LateStep();
    RoutineScheduler::Get().ResumeEndOfFrame();
    for (auto* system : systems_) system->Render();
    // Comes after the scene and system passes, so none of them meets a half-applied change.
    scenes.ApplyPendingChanges();
    PrefsStore::Get().CommitFrame();
}

void FrameLoop::RunFixedSteps() {
    Time& time = Time::Get();
    // May run no times or several in one frame, depending on how much time the clock owes.
    while (time.NextFixedStep()) {
        time.SetInFixedStep(true);
        for (auto* scene : SceneManager::Get().loadedScenes()) scene->FixedUpdate();
        // Systems step after every scene's FixedUpdate, so they see what it changed in this same
        // step.
        for (auto* system : systems_) system->FixedStep(Time::kFixedDeltaTime);
        time.SetInFixedStep(false);
    }
}

}  // namespace engine
