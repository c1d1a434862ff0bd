/*
 * Runs the build callback on Awake, gives the result to the MeshRenderer and drops the callback
 * with its captures.
 */
#include "engine/render/DeferredMesh.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

void DeferredMesh::Awake() {
    auto* renderer = gameObject().GetComponent<MeshRenderer>();
    if (!renderer || !build) return;
    renderer->shape = build();
    build = nullptr;
}

}  // namespace engine
