#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

// Draws a mesh at the object's Transform: `shape` when set (a model built
// with MeshBuilder, in metres), else the named primitive `mesh` scaled by
// `size`. It is coloured by `sharedMaterial` when one is set (a material that
// several renderers show, so one change reaches all of them), else by its own
// `material`. What it mirrors (`reflection`) is always its own material's: the
// room belongs to where the mesh stands, not to the shared look.
class MeshRenderer : public Component {
public:
    static constexpr const char* kBoxMesh = "box";

    Material material;
    std::shared_ptr<Material> sharedMaterial;
    std::shared_ptr<const Mesh> shape;
    std::string mesh = kBoxMesh;    // a primitive the renderer knows, when no shape is set
    Vector3 size = Vector3::one();  // metres, before the Transform's scale; primitives only
    bool castShadows = true;

    const Material& drawnMaterial() const { return sharedMaterial ? *sharedMaterial : material; }
    bool visible() const { return enabled() && gameObject().activeInHierarchy(); }
};

}  // namespace engine
