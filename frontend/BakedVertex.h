#pragma once

#include "engine/core/Color.h"
#include "engine/render/Mesh.h"
#include "frontend/Matrix4.h"

namespace frontend {

// How merged geometry tells its draws apart: what the lit shader takes per
// draw rather than per vertex.
struct BakedLook {
    engine::Color emission;
    bool castShadows = true;
    float checker = 0;

    bool operator==(const BakedLook&) const = default;
};

// A mesh's vertex posed by `model` into world space with `tint` in its
// colour, as the lit shader would have drawn it.
engine::MeshVertex BakedVertex(const Matrix4& model, const engine::MeshVertex& vertex, engine::Color tint);

}  // namespace frontend
