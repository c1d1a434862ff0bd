#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"

namespace engine {

class RenderTexture;

// How a mesh is coloured: a tint multiplied into its vertex colours, an
// optional texture asset name, and an emission added after lighting (lamps,
// the glowing goal); clear emission means unlit by itself. A reflective
// material mixes in what a cube map shows in the mirror direction, by
// `reflectivity` (0 none, 1 a mirror).
struct Material {
    Color color = Color::white();
    std::string mainTexture;
    Color emission = Color::clear();
    std::shared_ptr<RenderTexture> reflection;
    float reflectivity = 0;
};

}  // namespace engine
