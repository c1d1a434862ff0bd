#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace menu {

// One bus's looks: the body material its garage model and its gameplay bus
// share, and the texture of each look.
struct Carinfo {
    std::shared_ptr<engine::Material> car_body_mat;
    std::shared_ptr<const engine::Texture> blank_mat;
    std::shared_ptr<const engine::Texture> Decal_mat;
    std::shared_ptr<const engine::Texture> wrap_mat;
};

}  // namespace menu
