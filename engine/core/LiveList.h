#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

// The components one pass of the frame calls, sorted by where they stand in
// their scene (the object's place, then the component's). It may change while
// a pass walks it: a component taken out leaves a hole the walk skips, one put
// in ahead of the walk is reached in this pass, one put in behind it waits for
// the next — as if the pass checked every component of the scene in order.
class LiveList {
public:
    struct Key {
        std::uint64_t object = 0;
        std::uint64_t component = 0;
        auto operator<=>(const Key&) const = default;
    };

    void Insert(Component& component, Key key);
    // Does nothing when the component is not in the list.
    void Remove(const Component& component, Key key);
    bool walking() const { return walking_; }
    // While held, a removal leaves a hole instead of closing the gap, and all
    // holes close in one sweep at the last release: a scene torn down takes
    // out every component without moving the rest once per component.
    void Hold() { ++holds_; }
    void Release();

    template <class Call>
    void ForEach(Call call) {
        walking_ = true;
        for (cursor_ = 0; cursor_ < entries_.size(); ++cursor_)
            if (Component* component = entries_[cursor_].component) call(*component);
        walking_ = false;
        CloseHoles();
    }

private:
    struct Entry {
        Key key;
        Component* component;
    };

    std::vector<Entry>::iterator Seek(Key key);
    void CloseHoles();

    std::vector<Entry> entries_;
    std::size_t cursor_ = 0;
    bool walking_ = false;
    bool holes_ = false;
    int holds_ = 0;
};

}  // namespace engine
