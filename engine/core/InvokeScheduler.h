#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Component;

// Delayed and repeating calls in scaled time, run after Update and before the
// routines. A call ends with its component, not with its object's activity.
class InvokeScheduler {
public:
    static InvokeScheduler& Get();

    void Add(Component& owner, std::string name, std::function<void()> call, double delay, double period);
    void Cancel(const Component& owner);
    void Cancel(const Component& owner, const std::string& name);
    bool IsPending(const Component& owner, const std::string& name) const;
    void RunDue();

private:
    struct Entry {
        const Component* key;
        Ref<Component> owner;
        std::string name;
        std::function<void()> call;
        double due;
        double period;  // <= 0: once
        bool cancelled = false;
    };
    std::vector<Entry> entries_;
};

}  // namespace engine
