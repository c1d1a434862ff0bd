#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

namespace engine {

// How a mesh is coloured: a tint multiplied into its vertex colours, an
// optional texture multiplied in as well (projected as Texture describes),
// and an emission added after lighting (lamps, the glowing goal); clear
// emission means unlit by itself.
struct Material {
    Color color = Color::white();
    std::shared_ptr<const Texture> mainTexture;
    Color emission = Color::clear();
};

}  // namespace engine
