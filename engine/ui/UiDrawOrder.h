#pragma once

#include <vector>

namespace engine {

class GameObject;
class Scene;

// The order UI is drawn in, back to front: canvases by sortingOrder (lower
// first), ties by scene order then tree order; within a canvas, depth-first
// tree order with later siblings on top. Only objects active in the hierarchy
// under an enabled screen-space Canvas are listed. The renderer draws this
// list forwards; pointer hit testing walks it backwards.
class UiDrawOrder {
public:
    static std::vector<GameObject*> Collect(const std::vector<Scene*>& scenes);
};

}  // namespace engine
