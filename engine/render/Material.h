#pragma once

#include <string>

#include "engine/core/Color.h"

namespace engine {

// How a mesh is coloured: a tint and an optional texture asset name.
struct Material {
    Color color = Color::white();
    std::string mainTexture;
};

}  // namespace engine
