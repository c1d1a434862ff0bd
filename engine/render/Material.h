#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

namespace engine {

class RenderTexture;

// How a mesh is coloured: a tint multiplied into its vertex colours, an
// optional texture multiplied in as well (projected as Texture describes),
// and an emission added after lighting (lamps, the glowing goal); clear
// emission means unlit by itself. A reflective
// material adds what a cube map shows in the mirror direction, by
// `reflectivity` (0 none, 1 the room at full brightness). A checked floor
// gets its squares from the renderer, so it needs no triangles of its own for each.
struct Material {
    Color color = Color::white();
    std::shared_ptr<const Texture> mainTexture;
    Color emission = Color::clear();
    std::shared_ptr<RenderTexture> reflection;
    float reflectivity = 0;
    // A checked floor: world-aligned squares this many metres wide, every
    // other one a shade lighter (0: plain).
    float checkerSize = 0;
};

}  // namespace engine
