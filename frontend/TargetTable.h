#pragma once

#include <map>
#include <memory>

namespace engine {
class RenderTexture;
}

namespace frontend {

// GL records kept per engine render target while something holds the
// target: made the first time the target is drawn, made anew when a dead
// target's address is reused by a new one, and released (by the given
// function) once the target is gone or the table goes.
template <class Record>
class TargetTable {
public:
    using Release = void (*)(Record&);

    explicit TargetTable(Release release) : release_(release) {}
    ~TargetTable() {
        for (auto& entry : entries_) release_(entry.second.record);
    }
    TargetTable(const TargetTable&) = delete;
    TargetTable& operator=(const TargetTable&) = delete;

    // The target's record, made by `make(target)` when it has none yet.
    template <class Make>
    Record& Get(const std::shared_ptr<engine::RenderTexture>& target, const Make& make) {
        auto found = entries_.find(target.get());
        if (found != entries_.end() && found->second.owner.lock() == target) return found->second.record;
        if (found != entries_.end()) {
            release_(found->second.record);
            entries_.erase(found);
        }
        return entries_.emplace(target.get(), Entry{target, make(*target)}).first->second.record;
    }
    // The record of a target already drawn, or null.
    const Record* Find(const engine::RenderTexture* target) const {
        const auto found = entries_.find(target);
        return found == entries_.end() ? nullptr : &found->second.record;
    }
    // Lets go of the records of targets nothing holds any more.
    void ReleaseExpired() {
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (!it->second.owner.expired()) {
                ++it;
                continue;
            }
            release_(it->second.record);
            it = entries_.erase(it);
        }
    }

private:
    struct Entry {
        std::weak_ptr<engine::RenderTexture> owner;
        Record record;
    };

    std::map<const engine::RenderTexture*, Entry> entries_;
    Release release_;
};

}  // namespace frontend
