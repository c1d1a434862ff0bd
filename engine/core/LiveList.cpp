/*
 * Keeps components sorted by key while allowing changes during a walk. Removals then leave null
 * holes so positions stay valid, and CloseHoles compacts the list later.
 */
#include "engine/core/LiveList.h"

#include <algorithm>

namespace engine {

std::vector<LiveList::Entry>::iterator LiveList::Seek(Key key) {
    return std::lower_bound(entries_.begin(), entries_.end(), key,
                            [](const Entry& entry, const Key& k) { return entry.key < k; });
}

void LiveList::Insert(Component& component, Key key) {
    const auto at = Seek(key);
    if (at != entries_.end() && at->key == key) {
        // Its own hole, left by a removal earlier in this walk.
        at->component = &component;
        return;
    }
    const auto index = static_cast<std::size_t>(at - entries_.begin());
    entries_.insert(at, {key, &component});
    // Keeps the cursor on the same entry: with cursor 2, an insert at index 1 moves it to 3.
    if (walking_ && index <= cursor_) ++cursor_;
}

void LiveList::Remove(const Component& component, Key key) {
    const auto at = Seek(key);
    // The pointer check spares another component stored under the same key.
    if (at == entries_.end() || at->component != &component) return;
    if (!walking_ && holds_ == 0) {
        entries_.erase(at);
        return;
    }
    at->component = nullptr;
    holes_ = true;
}

void LiveList::Release() {
    --holds_;
    // During a walk the holes must stay, even when the last hold ends.
    if (!walking_ && holds_ == 0) CloseHoles();
}

void LiveList::CloseHoles() {
    if (!holes_) return;
    std::erase_if(entries_, [](const Entry& entry) { return entry.component == nullptr; });
    holes_ = false;
}

}  // namespace engine
