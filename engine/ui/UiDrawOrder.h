#pragma once

#include <vector>

namespace engine {

class Canvas;
class GameObject;
class Scene;

// The order UI is drawn in, back to front: canvases by sortingOrder (lower
// first), ties by scene order then tree order; within a canvas, depth-first
// tree order with later siblings on top. Only objects active in the hierarchy
// under an enabled screen-space Canvas are listed. The renderer draws this
// list forwards; pointer hit testing walks it backwards. An order kept from
// frame to frame (the renderer's) reuses its storage.
class UiDrawOrder {
public:
    static std::vector<GameObject*> Collect(const std::vector<Scene*>& scenes);
    // The list, valid until the next call.
    const std::vector<GameObject*>& Gather(const std::vector<Scene*>& scenes);

private:
    struct Entry {
        GameObject* object;
        int sortingOrder;
        std::size_t place;  // in tree order, which breaks ties
    };
    void Walk(GameObject& object, const Canvas* enclosing);

    std::vector<Entry> entries_;
    std::vector<GameObject*> ordered_;
};

}  // namespace engine
