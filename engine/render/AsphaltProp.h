#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/WorldPalette.h"

namespace engine {

// Flat ground: asphalt by default, or any surface of the palette (grass).
class AsphaltProp {
public:
    // Fog and light are worked out at a mesh's corners: a panel this wide keeps them true.
    static constexpr float kPanel = 20;

    // The rectangle from `low` to `high` (x, z) on y = `top`, in panels of at most kPanel.
    static void Patch(MeshBuilder& b, float top, Vector2 low, Vector2 high, Color color = WorldPalette::kAsphalt);
    // A slab of `size` whose top face is at `top` (its middle): a road's ground tile.
    static void Slab(MeshBuilder& b, Vector3 top, Vector3 size, Color color = WorldPalette::kRoad);
};

}  // namespace engine
