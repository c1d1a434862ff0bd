#pragma once

#include <map>
#include <memory>

#include "engine/render/Mesh.h"
#include "frontend/GpuMesh.h"

namespace frontend {

// Meshes on the GPU, uploaded the first time they are drawn and kept while
// drawn; a mesh not drawn for a while (its scene unloaded) is let go. The
// cache holds its own reference, so a mesh's address is never reused while
// it is cached.
class MeshCache {
public:
    const GpuMesh& Get(const std::shared_ptr<const engine::Mesh>& mesh);
    // Ends one frame: drops meshes unused for kIdleFrames frames.
    void EndFrame();

    static constexpr int kIdleFrames = 300;

private:
    struct Entry {
        std::shared_ptr<const engine::Mesh> mesh;
        std::unique_ptr<GpuMesh> gpu;
        long long lastUsed = 0;
    };

    std::map<const engine::Mesh*, Entry> entries_;
    long long frame_ = 0;
};

}  // namespace frontend
