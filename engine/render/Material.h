#pragma once

#include <string>

#include "engine/core/Color.h"

namespace engine {

// How a mesh is coloured: a tint multiplied into its vertex colours, an
// optional texture asset name, and an emission added after lighting (lamps,
// the glowing goal); clear emission means unlit by itself.
struct Material {
    Color color = Color::white();
    std::string mainTexture;
    Color emission = Color::clear();
};

}  // namespace engine
