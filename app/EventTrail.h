#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace app {

// The analytics events of a scenario run, named events and progression
// events together, in the order they were sent, and how far the scenario's
// expectations have read them. Each found event moves the reading point past
// it, so a run of `expect event` / `expect progression` lines checks order.
class EventTrail {
public:
    // What a scenario line names: "event NAME" or "progression start|complete|fail NAME".
    struct Entry {
        std::uint64_t order;
        std::string kind;
        std::string name;
    };

    // Every event sent since the run began or the last Clear.
    std::vector<Entry> All() const;
    // The first matching event after the reading point; on a match the point moves past it.
    bool Take(const std::string& kind, const std::string& name);
    // Whether a matching event comes after the reading point.
    bool Ahead(const std::string& kind, const std::string& name) const;
    // How many events lie before the reading point.
    std::size_t read() const;
    // Forgets every event sent so far, in the analytics stand-ins too.
    void Clear();

private:
    std::uint64_t readUpTo_ = 0;
};

}  // namespace app
