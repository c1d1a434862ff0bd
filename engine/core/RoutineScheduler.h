#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;

// Runs every routine of the engine. A routine runs at once up to its first
// wait when started, then resumes in ResumeDue (after Update) or
// ResumeEndOfFrame. Stopping only marks a routine; its frame is destroyed at
// a safe point, so a routine may stop itself or deactivate its own object.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    static RoutineScheduler& Get();

    RoutineHandle Start(Component& owner, Routine routine);
    // Starts a child of the routine `parent` (same owner) and makes the parent wait for it.
    void StartChild(Routine::Handle parent, Routine child);
    void Stop(RoutineHandle handle);
    void StopAll(const Component& owner);
    bool IsRunning(RoutineHandle handle) const;

    void ResumeDue();
    void ResumeEndOfFrame();
    std::size_t count() const;

private:
    struct Entry {
        std::uint64_t id;
        Ref<Component> owner;
        Routine::Handle handle;
        bool stopped = false;
        bool running = false;
    };

    Entry* Find(std::uint64_t id);
    const Entry* Find(std::uint64_t id) const;
    bool IsDue(const Entry& entry, bool endOfFrame) const;
    void Step(std::uint64_t id);
    void Sweep();
    void Resume(bool endOfFrame);

    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
};

}  // namespace engine
