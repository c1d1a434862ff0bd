/*
 * Lists the visible UI objects back to front. Walk gathers them depth-first from each scene's
 * roots with the sorting order of their nearest canvas, then a sort brings the canvases into
 * order.
 */
#include "engine/ui/UiDrawOrder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

struct Entry {
    GameObject* object;
    int sortingOrder;
};

void Walk(GameObject& object, const Canvas* enclosing, std::vector<Entry>& entries) {
    if (!object.activeInHierarchy()) return;
    // A nested canvas takes over for its whole subtree, so an inner canvas that is disabled or in
    // world space drops that subtree from the list even under a working outer one.
    if (const auto* own = object.GetComponent<Canvas>()) enclosing = own;
    if (enclosing && enclosing->isActiveAndEnabled() && enclosing->screenSpace())
        entries.push_back({&object, enclosing->sortingOrder});
    for (auto* child : object.children()) Walk(*child, enclosing, entries);
}

}  // namespace

std::vector<GameObject*> UiDrawOrder::Collect(const std::vector<Scene*>& scenes) {
    std::vector<Entry> entries;
    for (const auto* scene : scenes) {
        if (!scene) continue;
        for (auto* root : scene->roots()) Walk(*root, nullptr, entries);
    }
    // The sort must be stable: objects of one canvas have equal keys, and their tree order decides
    // which is on top.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.sortingOrder < b.sortingOrder; });
    std::vector<GameObject*> ordered;
    ordered.reserve(entries.size());
    for (const auto& entry : entries) ordered.push_back(entry.object);
    return ordered;
}

}  // namespace engine
