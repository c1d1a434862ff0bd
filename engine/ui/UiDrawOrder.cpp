#include "engine/ui/UiDrawOrder.h"

#include <algorithm>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"

namespace engine {

void UiDrawOrder::Walk(GameObject& object, const Canvas* enclosing) {
    if (!object.activeInHierarchy()) return;
    if (const auto* own = object.GetComponent<Canvas>()) enclosing = own;
    if (enclosing && enclosing->isActiveAndEnabled() && enclosing->screenSpace())
        entries_.push_back({&object, enclosing->sortingOrder, entries_.size()});
    for (auto* child : object.children()) Walk(*child, enclosing);
}

std::vector<GameObject*> UiDrawOrder::Collect(const std::vector<Scene*>& scenes) {
    UiDrawOrder order;
    return order.Gather(scenes);
}

const std::vector<GameObject*>& UiDrawOrder::Gather(const std::vector<Scene*>& scenes) {
    entries_.clear();
    for (const auto* scene : scenes) {
        if (!scene) continue;
        // The roots in the scene's order, as Scene::roots lists them.
        for (const auto& object : scene->objects())
            if (!object->parent()) Walk(*object, nullptr);
    }
    // A sort that keeps ties in tree order without the buffer a stable sort takes.
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        return std::tie(a.sortingOrder, a.place) < std::tie(b.sortingOrder, b.place);
    });
    ordered_.clear();
    for (const auto& entry : entries_) ordered_.push_back(entry.object);
    return ordered_;
}

}  // namespace engine
