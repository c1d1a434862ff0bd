/*
 * Keeps a scene object's tree links, active state and component hooks in step with each other.
 * SetActive and SetParent both end in RefreshActiveInHierarchy, which recomputes the effective
 * flag, runs the component hooks on a change and passes it down to the children. Re-parenting goes
 * through DetachFromParent and AttachTo, and the latter also moves the subtree to the new parent's
 * scene when that differs.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// Shared by all objects and scenes, so later attached components get larger numbers everywhere.
std::uint64_t nextComponentSequence = 0;

}  // namespace

// The transform goes through the normal attach path and is therefore the first component.
GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {
    transform_ = &AddComponent<Transform>();
}

GameObject::~GameObject() = default;

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    component->sequence_ = nextComponentSequence++;
    Component& added = *component;
    components_.push_back(std::move(component));
    // The component is only stored for now; for an inactive object, Activate runs the hooks later.
    if (scene_->building() || !activeInHierarchy_) return;
    added.RunAwake();
    added.RunEnable();
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    const bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    // Children depend on this flag alone, so an unchanged result ends the cascade. A child
    // switched on under an inactive parent computes false, as before, and no hook runs.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (!scene_->building()) {
        if (now)
            Activate();
        else
            Deactivate();
    }
    // Walks a copy, since hooks may re-parent children and change the list.
    const auto children = children_;
    for (auto* child : children) child->RefreshActiveInHierarchy();
}

void GameObject::Activate() {
    // Index loop: an OnEnable may add components to this object.
    for (std::size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
        components_[i]->RunAwake();
        components_[i]->RunEnable();
    }
}

void GameObject::Deactivate() {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        components_[i]->RunDisable();
        // Stopping after RunDisable also catches routines started during it. Delayed calls in
        // InvokeScheduler are left running.
        RoutineScheduler::Get().StopAll(*components_[i]);
    }
}

GameObject& GameObject::root() {
    GameObject* top = this;
    while (top->parent_) top = top->parent_;
    return *top;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // Starts at newParent itself, so an object cannot be its own parent either. A cycle would make
    // root() and path() run forever.
    for (const GameObject* p = newParent; p; p = p->parent_) {
        if (p == this) {
            Log::Get().Write("[GameObject] '" + name_ + "' cannot become a child of its own descendant");
            return;
        }
    }
    // Read before detaching, because the world pose still depends on the old parent.
    const Vector3 worldPosition = transform_->position();
    const Quaternion worldRotation = transform_->rotation();
    DetachFromParent();
    AttachTo(newParent);
    if (worldPositionStays) {
        transform_->SetPosition(worldPosition);
        transform_->SetRotation(worldRotation);
    }
    // Comes last, so hooks see the final parent, scene and pose.
    RefreshActiveInHierarchy();
}

void GameObject::DetachFromParent() {
    if (!parent_) return;
    // Called while parent_ still points to the old parent.
    transform_->LeavingParent();
    std::erase(parent_->children_, this);
    parent_ = nullptr;
    ++parentChanges_;
}

void GameObject::AttachTo(GameObject* newParent) {
    parent_ = newParent;
    transform_->JoinedParent();
    if (!newParent) return;
    // Moving between two parents raises the counter by two, once here and once on detaching;
    // becoming a root raises it by one.
    ++parentChanges_;
    newParent->children_.push_back(this);
    if (newParent->scene_ != scene_) MoveToScene(*newParent->scene_);
}

void GameObject::MoveToScene(Scene& target) {
    if (scene_ == &target) return;
    Scene& previous = *scene_;
    // Ownership passes straight from one scene to the other, so the object stays alive throughout.
    target.Adopt(previous.Release(*this));
    scene_ = &target;
    for (const auto& component : components_)
        if (component->listedIn_ == &previous) previous.Transfer(*component);
    for (auto* child : children_) child->MoveToScene(target);
}

// Only flags the subtree; nothing is freed here.
void GameObject::MarkDestroyed() {
    pendingDestroy_ = true;
    for (auto* child : children_) child->MarkDestroyed();
}

GameObject* GameObject::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (auto* child : children_) {
        if (child->name_ != head) continue;
        if (slash == std::string_view::npos) return child;
        // With "Panel/Button", a first Panel without a Button does not end the search; later
        // siblings named Panel are tried too.
        if (auto* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

std::string GameObject::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

}  // namespace engine
