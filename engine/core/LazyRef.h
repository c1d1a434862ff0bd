#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace engine {

// An entry of a scene's list of alternatives (its levels, its buses) that is
// built the first time it is used: a scene that plays one of a hundred levels
// builds that one. It reads like a Ref<T> once built; copies share the one
// entry, so a list can be reordered and compared without building anything.
// The builder runs once, on the main thread, while its scene is loaded.
template <class T>
class LazyRef {
public:
    using Builder = std::function<T*()>;

    LazyRef() = default;
    LazyRef(std::nullptr_t) {}
    // An entry that is built already.
    LazyRef(T* built) : entry_(std::make_shared<Entry>(Entry{{}, built, true})) {}
    explicit LazyRef(Builder build) : entry_(std::make_shared<Entry>(Entry{std::move(build), {}, false})) {}

    // An entry that `make(scene)` builds in `owner`'s scene, its objects
    // awoken only once all are made (as Scene::Spawn does); nothing once the
    // owner is gone.
    template <class Make>
    static LazyRef InSceneOf(Component& owner, Make make) {
        return LazyRef(Builder([owner = Ref<Component>(&owner), make = std::move(make)]() -> T* {
            if (!owner) return nullptr;
            Scene& scene = owner->gameObject().scene();
            return scene.SpawnGroup([&] { return make(scene); });
        }));
    }

    // The target, built now if it was not yet; empty once it is destroyed.
    T* get() const {
        if (!entry_) return nullptr;
        if (!entry_->built) Build();
        return entry_->target.get();
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator Ref<T>() const { return get(); }

    bool built() const { return entry_ && entry_->built; }

    // The same entry (both empty counts as the same).
    friend bool operator==(const LazyRef& a, const LazyRef& b) { return a.entry_ == b.entry_; }
    // A built entry and its target; an entry not built yet is nothing any Ref holds.
    friend bool operator==(const LazyRef& a, const Ref<T>& b) {
        if (!a.entry_) return !b;
        return a.entry_->built && a.entry_->target == b;
    }

private:
    struct Entry {
        Builder build;
        Ref<T> target;
        bool built = false;
    };

    void Build() const {
        // Marked first: a builder that reaches its own entry gets nothing rather than a loop.
        entry_->built = true;
        Builder build = std::move(entry_->build);
        entry_->build = nullptr;
        if (build) entry_->target = build();
    }

    std::shared_ptr<Entry> entry_;
};

}  // namespace engine
