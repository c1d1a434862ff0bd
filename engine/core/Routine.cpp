/*
 * Turns each co_await into a wait record in the suspended routine's promise, which
 * RoutineScheduler later reads to decide when to resume it.
 */
#include "engine/core/Routine.h"

#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// The frame number lets the scheduler hold timed waits back until a later frame.
void SetWait(Routine::Handle h, RoutineWait::Kind kind, double until = 0) {
    h.promise().wait = {kind, until, Time::Get().frameCount(), 0};
}

}  // namespace

// Moving hands over the coroutine frame, so this Routine's destructor frees nothing.
void Routine::await_suspend(Handle parent) { RoutineScheduler::Get().StartChild(parent, std::move(*this)); }

void WaitSeconds::await_suspend(Routine::Handle h) const {
    SetWait(h, RoutineWait::Kind::ScaledTime, Time::Get().time() + seconds);
}

void WaitRealtime::await_suspend(Routine::Handle h) const {
    SetWait(h, RoutineWait::Kind::RealTime, Time::Get().realtimeSinceStartup() + seconds);
}

void NextFrame::await_suspend(Routine::Handle h) const { SetWait(h, RoutineWait::Kind::NextFrame); }

void EndOfFrame::await_suspend(Routine::Handle h) const { SetWait(h, RoutineWait::Kind::EndOfFrame); }

}  // namespace engine
