/*
 * Keeps delayed and repeating calls in one list and runs those that are due by the scaled clock.
 * Cancel only marks entries, which makes it usable from inside a running call; RunDue sweeps out
 * the marked ones and those whose owner died once its loop is over.
 */
#include "engine/core/InvokeScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Lets a call run in the frame that reaches its time even when summed frame times fall a hair
// short.
constexpr double kTimeEpsilon = 1e-6;

}  // namespace

InvokeScheduler& InvokeScheduler::Get() { return Engine::Current().invokes(); }

void InvokeScheduler::Add(Component& owner, std::string name, std::function<void()> call, double delay, double period) {
    entries_.push_back(
        {&owner, Ref<Component>(&owner), std::move(name), std::move(call), Time::Get().time() + delay, period});
}

void InvokeScheduler::Cancel(const Component& owner) {
    for (auto& entry : entries_)
        if (entry.key == &owner) entry.cancelled = true;
}

void InvokeScheduler::Cancel(const Component& owner, const std::string& name) {
    for (auto& entry : entries_)
        if (entry.key == &owner && entry.name == name) entry.cancelled = true;
}

bool InvokeScheduler::IsPending(const Component& owner, const std::string& name) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& entry) {
        return entry.key == &owner && entry.name == name && !entry.cancelled && entry.owner;
    });
}

void InvokeScheduler::RunDue() {
    const double now = Time::Get().time();
    // Index loop over the entries present now: a call may add more, which wait for the next frame.
    const std::size_t present = entries_.size();
    for (std::size_t i = 0; i < present; ++i) {
        Entry& entry = entries_[i];
        if (entry.cancelled || !entry.owner || entry.due > now + kTimeEpsilon) continue;
        // Counts from the due time, not from now: due 1.0 with period 0.5, run at 1.02, is next
        // due at 1.5.
        if (entry.period > 0)
            entry.due += entry.period;
        else
            entry.cancelled = true;
        // Copied because the call may Add, which can reallocate entries_ and leave entry dangling.
        const auto call = entry.call;
        call();
    }
    std::erase_if(entries_, [](const Entry& entry) { return entry.cancelled || !entry.owner; });
}

}  // namespace engine
