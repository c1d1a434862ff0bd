#include "frontend/BakedVertex.h"

namespace frontend {
namespace {

// What the lit shader does with an object's normal: the model's upper 3×3, normalised.
engine::Vector3 TurnNormal(const Matrix4& m, engine::Vector3 n) {
    return engine::Vector3{m.at(0, 0) * n.x + m.at(0, 1) * n.y + m.at(0, 2) * n.z,
                           m.at(1, 0) * n.x + m.at(1, 1) * n.y + m.at(1, 2) * n.z,
                           m.at(2, 0) * n.x + m.at(2, 1) * n.y + m.at(2, 2) * n.z}
        .Normalized();
}

}  // namespace

engine::MeshVertex BakedVertex(const Matrix4& model, const engine::MeshVertex& vertex, engine::Color tint) {
    const engine::Color c = vertex.color;
    return {model.TransformPoint(vertex.position),
            TurnNormal(model, vertex.normal),
            {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a}};
}

}  // namespace frontend
