#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector3.h"
#include "engine/render/Material.h"

namespace engine {

// A simple shape drawn at the object's Transform, scaled by size.
class MeshRenderer : public Component {
public:
    static constexpr const char* kBoxMesh = "box";

    Material material;
    std::string mesh = kBoxMesh;  // a shape name the renderer knows
    Vector3 size = Vector3::one();  // metres, before the Transform's scale

    bool visible() const { return enabled() && gameObject().activeInHierarchy(); }
};

}  // namespace engine
