/*
 * Lays flat ground into a MeshBuilder, either as a grid of decals or as one box hung below its top
 * face.
 */
#include "engine/render/AsphaltProp.h"

#include <algorithm>

namespace engine {

void AsphaltProp::Patch(MeshBuilder& b, float top, Vector2 low, Vector2 high, Color color) {
    for (float x = low.x; x < high.x; x += kPanel)
        for (float z = low.y; z < high.y; z += kPanel) {
            // The last panel is cut to fit: a width of 50 gives 20, 20 and 10.
            const Vector2 size{std::min(kPanel, high.x - x), std::min(kPanel, high.y - z)};
            b.Decal({x + size.x / 2, top, z + size.y / 2}, size, color);
        }
}

void AsphaltProp::Slab(MeshBuilder& b, Vector3 top, Vector3 size, Color color) {
    b.Box(top - Vector3{0, size.y / 2, 0}, size, color);
}

}  // namespace engine
