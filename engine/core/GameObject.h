#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Scene;
class Transform;

// A node of a scene's tree. Its own active flag and its ancestors' decide
// whether it is active in the hierarchy; changes cascade at once, calling
// OnEnable / OnDisable on the subtree (parent first). Creation and destruction
// go through Scene; destruction is applied at the end of the frame.
class GameObject final : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    std::string tag = "Untagged";
    int layer = 0;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    Transform& transform() const { return *transform_; }
    Scene& scene() const { return *scene_; }
    // Its place in its scene: later objects have larger numbers.
    std::uint64_t order() const { return order_; }
    GameObject* parent() const { return parent_; }
    // Counts every object taken from or given to a parent anywhere: what is
    // cached about an object's ancestors is stale once it moves on.
    static std::uint64_t parentChanges() { return parentChanges_; }
    const std::vector<GameObject*>& children() const { return children_; }
    GameObject& root();
    // Re-parents at once. worldPositionStays keeps the world pose; otherwise
    // the local pose is kept and the world pose follows the new parent.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    // Child by relative path ("Panel/Button"), active or not.
    GameObject* Find(std::string_view path) const;
    // Names from the root joined by '/'.
    std::string path() const;
    bool pendingDestroy() const { return pendingDestroy_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
        return found;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* own = GetComponent<T>()) return own;
        for (auto* child : children_)
            if (auto* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Component;
    friend class SceneManager;
    friend class Scene;

    void Attach(std::unique_ptr<Component> component);
    void RefreshActiveInHierarchy();
    void Activate();
    void Deactivate();
    void MarkDestroyed();
    void DetachFromParent();
    void AttachTo(GameObject* newParent);
    void MoveToScene(Scene& target);
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto* c : GetComponents<T>()) found.push_back(c);
        for (auto* child : children_) child->CollectInChildren(found, includeInactive);
    }

    Scene* scene_;
    std::uint64_t order_ = 0;  // place in its scene, set as the scene takes it
    std::string name_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool pendingDestroy_ = false;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Transform* transform_ = nullptr;
    static inline std::uint64_t parentChanges_ = 0;
};

}  // namespace engine
