#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace puzzle {

// A multicast callback whose subscribers are tied to an owner object. A
// subscriber whose owner has died is skipped and dropped, so no call ever
// reaches a destroyed object even if it forgot to unsubscribe. Raising with
// no subscriber does nothing. Subscribers added during a raise wait for the next.
template <class... Args>
class Multicast {
public:
    void Add(engine::Object& owner, std::function<void(Args...)> call) {
        subscribers_.push_back({engine::Ref<engine::Object>(&owner), &owner, std::move(call)});
    }
    // Every subscription of `owner`.
    void Remove(const engine::Object& owner) {
        std::erase_if(subscribers_, [&](const Subscriber& s) { return s.key == &owner; });
    }
    void Invoke(Args... args) {
        const auto snapshot = subscribers_;
        for (const Subscriber& s : snapshot)
            if (s.owner && Subscribed(s)) s.call(args...);
        std::erase_if(subscribers_, [](const Subscriber& s) { return !s.owner; });
    }
    std::size_t count() const { return subscribers_.size(); }

private:
    struct Subscriber {
        engine::Ref<engine::Object> owner;
        const engine::Object* key;
        std::function<void(Args...)> call;
    };
    // Still in the list: an earlier call of this raise may have removed it.
    bool Subscribed(const Subscriber& s) const {
        return std::any_of(subscribers_.begin(), subscribers_.end(),
                           [&](const Subscriber& live) { return live.key == s.key; });
    }

    std::vector<Subscriber> subscribers_;
};

}  // namespace puzzle
