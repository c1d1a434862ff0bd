/*
 * Merges the events of two analytics singletons into one list, rebuilt from them on each call. The
 * one thing remembered here is the order number of the last event taken: Take raises it, while
 * Ahead and read only compare with it.
 */
#include "app/EventTrail.h"

#include <algorithm>

#include "engine/sdk/EventAnalytics.h"
#include "engine/sdk/ProgressionAnalytics.h"

namespace app {

std::vector<EventTrail::Entry> EventTrail::All() const {
    std::vector<Entry> entries;
    for (const auto& event : engine::EventAnalytics::Get().orderedEvents())
        entries.push_back({event.order, "event", event.name});
    for (const auto& ordered : engine::ProgressionAnalytics::Get().orderedProgressionEvents())
        entries.push_back({ordered.order,
                           std::string("progression ") + engine::ProgressionStatusName(ordered.event.status),
                           ordered.event.name});
    // The two lists were appended one after the other; Take finds the earliest match only because
    // this sort interleaves them.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
    return entries;
}

bool EventTrail::Take(const std::string& kind, const std::string& name) {
    for (const auto& entry : All()) {
        // With events 1 A, 2 B, 3 A and the point at 1, taking A moves it to 3 and so passes B for
        // good. A failed search leaves the point alone.
        if (entry.order <= readUpTo_ || entry.kind != kind || entry.name != name) continue;
        readUpTo_ = entry.order;
        return true;
    }
    return false;
}

bool EventTrail::Ahead(const std::string& kind, const std::string& name) const {
    const auto entries = All();
    return std::any_of(entries.begin(), entries.end(), [&](const Entry& entry) {
        return entry.order > readUpTo_ && entry.kind == kind && entry.name == name;
    });
}

std::size_t EventTrail::read() const {
    const auto entries = All();
    return static_cast<std::size_t>(
        std::count_if(entries.begin(), entries.end(), [&](const Entry& entry) { return entry.order <= readUpTo_; }));
}

void EventTrail::Clear() {
    engine::EventAnalytics::Get().ClearEvents();
    engine::ProgressionAnalytics::Get().Clear();
}

}  // namespace app
