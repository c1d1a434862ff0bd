#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

// Builds its object's MeshRenderer shape the first time the object is
// active: scenes that hold many inactive variants (every level of a mode)
// then pay only for the ones shown.
class DeferredMesh : public Component {
public:
    std::function<std::shared_ptr<const Mesh>()> build;

    void Awake() override;
};

}  // namespace engine
