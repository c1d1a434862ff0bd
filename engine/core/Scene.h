#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FramePass.h"
#include "engine/core/GameObject.h"
#include "engine/core/LiveList.h"
#include "engine/core/Ref.h"

namespace engine {

// The objects of one loaded scene, in creation order. While a builder fills a
// scene its lifecycle calls wait; Activate() then runs Awake and OnEnable for
// every active object in creation order. Destruction is queued and applied by
// FlushDestroyed at the end of the frame. Each per-frame pass walks a list of
// the live, started components that implement its hook, so a frame costs what
// is live, not what is built.
class Scene {
public:
    Scene(std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    // Lifecycle calls wait while a builder or a Spawn fills the scene.
    bool building() const { return building_ || spawnDepth_ > 0; }

    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // Creates an object and lets `fill` add its components and children before
    // any of them is awoken, as a prefab instance would be.
    template <class Fill>
    GameObject& Spawn(std::string name, GameObject* parent, Fill fill) {
        return *SpawnGroup([&] {
            GameObject& object = CreateObject(std::move(name), parent);
            fill(object);
            return &object;
        });
    }
    // Runs `make`, which creates any number of objects, and awakes them only
    // once it has returned; gives what `make` gives.
    template <class Make>
    auto SpawnGroup(Make make) {
        const std::size_t first = objects_.size();
        ++spawnDepth_;
        auto made = make();
        --spawnDepth_;
        ActivateFrom(first);
        return made;
    }
    void Destroy(GameObject& object);
    void Destroy(Component& component);

    std::vector<GameObject*> roots() const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    // Exact path from a root ("Canvas/MainPanel"), active or not.
    GameObject* Find(std::string_view path) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;

    template <class T>
    T* FindObjectOfType() const {
        for (const auto& o : objects_)
            if (o->activeInHierarchy())
                if (auto* c = o->GetComponent<T>()) return c;
        return nullptr;
    }

    void Activate();
    void FixedUpdate();
    void Update();
    void LateUpdate();
    void FlushDestroyed();
    // Destroys every object now, OnDisable then OnDestroy (scene unload).
    void Clear();

private:
    friend class Component;
    friend class GameObject;

    template <class Hook>
    void RunPass(FramePass pass, Hook hook);
    void List(Component& component);
    void Unlist(Component& component);
    void Unlist(Component& component, FramePass pass);
    // An object moved to another scene; its components follow once no pass
    // of this scene is walking, so a pass under way still reaches them here.
    void Transfer(Component& component);
    void SettleDeparted();
    LiveList& ListOf(FramePass pass) { return passes_[static_cast<std::size_t>(pass)]; }
    void ActivateFrom(std::size_t first);
    std::vector<GameObject*> Snapshot(std::size_t first) const;
    void Adopt(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> Release(GameObject& object);
    void DestroyNow(const std::vector<GameObject*>& doomed);

    std::string name_;
    int buildIndex_;
    bool building_ = true;
    int spawnDepth_ = 0;
    std::uint64_t nextOrder_ = 0;
    // Before the objects: their components leave the lists as they die.
    std::array<LiveList, kFramePassCount> passes_;
    std::vector<Ref<Component>> departed_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
};

}  // namespace engine
