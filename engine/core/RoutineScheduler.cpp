/*
 * Keeps started routines in one table and resumes each when the wait stored in its promise is
 * over. Start and StartChild append an entry and Step it at once; later, Resume marks entries
 * whose owner is gone or inactive, collects the ids that are due, steps them and sweeps. Entries
 * are looked up by id, since a resumed routine can start others and reallocate the table.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Clock sums of float frame steps land a hair short of round targets.
constexpr double kTimeEpsilon = 1e-6;

}  // namespace

RoutineScheduler& RoutineScheduler::Get() { return Engine::Current().routines(); }

RoutineScheduler::~RoutineScheduler() {
    for (auto& entry : entries_) entry.handle.destroy();
}

// The first step runs before the return, so the handle may already name a finished routine.
RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine.valid()) return {};
    const std::uint64_t id = nextId_++;
    entries_.push_back({id, Ref<Component>(&owner), routine.Release()});
    Step(id);
    return {id};
}

void RoutineScheduler::StartChild(Routine::Handle parent, Routine child) {
    const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.handle == parent; });
    if (it == entries_.end() || !child.valid()) return;
    const std::uint64_t id = nextId_++;
    // Set before the child runs. Should the child finish in its first step, the parent is simply
    // due at the next ResumeDue.
    parent.promise().wait = {RoutineWait::Kind::Child, 0, Time::Get().frameCount(), id};
    Ref<Component> owner = it->owner;
    entries_.push_back({id, owner, child.Release()});
    Step(id);
}

RoutineScheduler::Entry* RoutineScheduler::Find(std::uint64_t id) {
    const auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == id; });
    return it == entries_.end() ? nullptr : &*it;
}

const RoutineScheduler::Entry* RoutineScheduler::Find(std::uint64_t id) const {
    return const_cast<RoutineScheduler*>(this)->Find(id);
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    // Marks this entry alone; a child it waits for keeps running.
    if (Entry* entry = Find(handle.id)) entry->stopped = true;
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (auto& entry : entries_)
        if (entry.owner.get() == &owner) entry.stopped = true;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const Entry* entry = Find(handle.id);
    // A suspended routine counts as running here; the entry's own `running` flag means it is
    // executing right now.
    return entry && !entry->stopped;
}

std::size_t RoutineScheduler::count() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; }));
}

void RoutineScheduler::Step(std::uint64_t id) {
    Entry* entry = Find(id);
    if (!entry || entry->stopped) return;
    entry->running = true;
    Routine::Handle handle = entry->handle;
    handle.resume();
    entry = Find(id);  // the routine may have started others and moved the table
    entry->running = false;
    if (handle.done()) entry->stopped = true;
}

bool RoutineScheduler::IsDue(const Entry& entry, bool endOfFrame) const {
    const Time& time = Time::Get();
    const RoutineWait& wait = entry.handle.promise().wait;
    // A wait begun in frame 10 is due from frame 11, so a zero-second wait still skips a frame.
    const bool laterFrame = time.frameCount() > wait.frame;
    switch (wait.kind) {
        // No frame check: a wait begun during Update ends in the same frame.
        case RoutineWait::Kind::EndOfFrame: return endOfFrame;
        case RoutineWait::Kind::NextFrame: return !endOfFrame && laterFrame;
        case RoutineWait::Kind::ScaledTime:
            return !endOfFrame && laterFrame && time.time() + kTimeEpsilon >= wait.until;
        case RoutineWait::Kind::RealTime:
            return !endOfFrame && laterFrame && time.realtimeSinceStartup() + kTimeEpsilon >= wait.until;
        case RoutineWait::Kind::Child: {
            // A finished child may already be swept, so a missing id counts as done.
            const Entry* child = Find(wait.child);
            return !endOfFrame && (!child || child->stopped);
        }
        case RoutineWait::Kind::None: return !endOfFrame;
    }
    return false;
}

void RoutineScheduler::Resume(bool endOfFrame) {
    for (auto& entry : entries_) {
        const Component* owner = entry.owner.get();
        // Inactivity ends a routine for good; reactivating the object does not resume it.
        if (!owner || !owner->gameObject().activeInHierarchy()) entry.stopped = true;
    }
    Sweep();
    // Ids are gathered before stepping, so routines started meanwhile wait for a later call, and
    // Step skips those stopped by an earlier one.
    std::vector<std::uint64_t> due;
    for (const auto& entry : entries_)
        if (IsDue(entry, endOfFrame)) due.push_back(entry.id);
    for (const std::uint64_t id : due) Step(id);
    Sweep();
}

void RoutineScheduler::ResumeDue() { Resume(false); }

void RoutineScheduler::ResumeEndOfFrame() { Resume(true); }

void RoutineScheduler::Sweep() {
    std::erase_if(entries_, [](Entry& entry) {
        // A running coroutine is not suspended, and destroying its frame then is undefined
        // behaviour.
        if (!entry.stopped || entry.running) return false;
        entry.handle.destroy();
        return true;
    });
}

}  // namespace engine
