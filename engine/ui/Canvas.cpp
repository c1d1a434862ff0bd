/*
 * Finds an object's canvas by climbing from the object itself through its parents, without
 * checking that the canvas is enabled.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"

namespace engine {

Canvas* Canvas::Enclosing(const GameObject& object) {
    for (const GameObject* at = &object; at; at = at->parent())
        if (auto* canvas = at->GetComponent<Canvas>()) return canvas;
    return nullptr;
}

}  // namespace engine
