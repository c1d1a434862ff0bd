/*
 * Owns a scene's objects and takes them through activation, frame passes and destruction. Each
 * adopted object gets a rising order number, which together with a component's sequence forms its
 * key in the pass lists. Destroy only fills queues, which FlushDestroyed drains, components before
 * objects. Components whose object changes scene during a pass wait in departed_ until RunPass
 * settles them.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// Parents come before their children, so destroy hooks run from the top of a subtree down.
void CollectSubtree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (auto* child : object.children()) CollectSubtree(*child, out);
}

}  // namespace

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() { Clear(); }

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    auto created = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& object = *created;
    Adopt(std::move(created));
    if (parent) {
        object.AttachTo(parent);
        object.RefreshActiveInHierarchy();
    }
    return object;
}

// An object arriving from another scene is renumbered too, so it sorts after everything already
// here.
void Scene::Adopt(std::unique_ptr<GameObject> object) {
    object->order_ = nextOrder_++;
    objects_.push_back(std::move(object));
}

// Hands ownership to the caller, or gives null when the object is not in this scene.
std::unique_ptr<GameObject> Scene::Release(GameObject& object) {
    const auto it = std::find_if(objects_.begin(), objects_.end(),
                                 [&](const auto& owned) { return owned.get() == &object; });
    if (it == objects_.end()) return nullptr;
    auto released = std::move(*it);
    objects_.erase(it);
    return released;
}

void Scene::Destroy(GameObject& object) {
    if (object.pendingDestroy()) return;
    object.MarkDestroyed();
    // Queued in the object's own scene, which need not be the one this was called on.
    object.scene().destroyQueue_.emplace_back(&object);
}

void Scene::Destroy(Component& component) {
    if (dynamic_cast<Transform*>(&component)) {
        Log::Get().Write("[Scene] a Transform cannot be destroyed on its own");
        return;
    }
    component.gameObject().scene().componentDestroyQueue_.emplace_back(&component);
}

void Scene::FlushDestroyed() {
    // An OnDestroy may queue more; keep going until nothing is left.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        // Swapped out first, so a hook that queues another destroy fills a fresh vector and does
        // not disturb this loop.
        auto components = std::exchange(componentDestroyQueue_, {});
        for (auto& ref : components) {
            Component* component = ref.get();
            if (!component) continue;
            component->RunDestroy();
            std::erase_if(component->gameObject().components_,
                          [&](const auto& owned) { return owned.get() == component; });
        }
        std::vector<GameObject*> doomed;
        for (auto& ref : std::exchange(destroyQueue_, {}))
            if (ref) doomed.push_back(ref.get());
        DestroyNow(doomed);
    }
}

// Runs the hooks of the whole subtree before freeing anything, so a hook can still reach the other
// doomed objects. Detaching comes next, so a surviving parent keeps no pointer to a freed child.
void Scene::DestroyNow(const std::vector<GameObject*>& doomed) {
    std::vector<GameObject*> subtree;
    for (auto* object : doomed) CollectSubtree(*object, subtree);
    for (auto& list : passes_) list.Hold();
    for (auto* object : subtree)
        for (std::size_t i = 0; i < object->components_.size(); ++i) object->components_[i]->RunDestroy();
    for (auto& list : passes_) list.Release();
    for (auto* object : doomed) object->DetachFromParent();
    // A queued object may have moved to another scene (kept across loads) since.
    std::unordered_set<Scene*> owners;
    for (auto* object : subtree) owners.insert(&object->scene());
    const std::unordered_set<GameObject*> gone(subtree.begin(), subtree.end());
    for (auto* owner : owners)
        std::erase_if(owner->objects_, [&](const auto& owned) { return gone.contains(owned.get()); });
}

void Scene::Clear() {
    // Flushed first because a queued object may have moved to another scene, where the roots below
    // would not reach it.
    FlushDestroyed();
    DestroyNow(roots());
}

std::vector<GameObject*> Scene::roots() const {
    std::vector<GameObject*> found;
    for (const auto& object : objects_)
        if (!object->parent()) found.push_back(object.get());
    return found;
}

// For "Canvas/MainPanel" the head is "Canvas" and the root searches for "MainPanel". If that
// fails, the next root of the same name is tried.
GameObject* Scene::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (auto* root : roots()) {
        if (root->name() != head) continue;
        if (slash == std::string_view::npos) return root;
        if (auto* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    for (const auto& object : objects_)
        if (object->activeInHierarchy() && object->tag == tag) return object.get();
    return nullptr;
}

std::vector<GameObject*> Scene::FindAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    for (const auto& object : objects_)
        if (object->activeInHierarchy() && object->tag == tag) found.push_back(object.get());
    return found;
}

void Scene::Activate() {
    // Cleared first, since ActivateFrom does nothing while the scene is building.
    building_ = false;
    ActivateFrom(0);
}

std::vector<GameObject*> Scene::Snapshot(std::size_t first) const {
    std::vector<GameObject*> objects;
    // The min keeps the unsigned subtraction from wrapping: objects may leave the scene during a
    // spawn, so with first 5 and 3 objects left it reserves 0.
    objects.reserve(objects_.size() - std::min(first, objects_.size()));
    for (std::size_t i = first; i < objects_.size(); ++i) objects.push_back(objects_[i].get());
    return objects;
}

void Scene::ActivateFrom(std::size_t first) {
    // A nested spawn returns here and leaves its objects to the outermost one, whose `first` is no
    // later: an outer spawn from 10 also covers an inner one from 12.
    if (building()) return;
    // A snapshot: Awake may move its object to the kept objects, and objects
    // it creates awake on creation. Nothing is freed before the frame ends.
    for (auto* object : Snapshot(first))
        if (object->activeInHierarchy()) object->Activate();
}

template <class Hook>
void Scene::RunPass(FramePass pass, Hook hook) {
    ListOf(pass).ForEach([&](Component& component) {
        // Checked at each call, as an earlier hook in the same pass may have deactivated the
        // object.
        if (component.gameObject().activeInHierarchy()) hook(component);
    });
    SettleDeparted();
}

void Scene::FixedUpdate() {
    RunPass(FramePass::FixedUpdate, [](Component& c) { c.FixedUpdate(); });
}

void Scene::Update() {
    RunPass(FramePass::Update, [](Component& c) { c.Update(); });
}

void Scene::LateUpdate() {
    RunPass(FramePass::LateUpdate, [](Component& c) { c.LateUpdate(); });
}

void Scene::List(Component& component) {
    const LiveList::Key key{component.gameObject().order_, component.sequence_};
    for (std::size_t i = 0; i < kFramePassCount; ++i)
        if (component.InPass(static_cast<FramePass>(i))) passes_[i].Insert(component, key);
    component.listedIn_ = this;
    // Kept because the object's order changes when another scene adopts it; Unlist must search
    // with the key used for insertion.
    component.listedKey_ = key;
}

void Scene::Unlist(Component& component) {
    for (auto& list : passes_) list.Remove(component, component.listedKey_);
    component.listedIn_ = nullptr;
}

void Scene::Unlist(Component& component, FramePass pass) { ListOf(pass).Remove(component, component.listedKey_); }

void Scene::Transfer(Component& component) {
    const bool walking = std::any_of(passes_.begin(), passes_.end(), [](const LiveList& l) { return l.walking(); });
    if (walking) {
        departed_.emplace_back(&component);
        return;
    }
    Unlist(component);
    component.SyncListing();
}

void Scene::SettleDeparted() {
    if (departed_.empty()) return;
    // Swapped out because Transfer appends to departed_ again if an outer pass is still walking. A
    // component no longer listed here has been dealt with and is skipped.
    for (auto& ref : std::exchange(departed_, {}))
        if (ref && ref->listedIn_ == this) Transfer(*ref);
}

}  // namespace engine
