#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "frontend/GpuMesh.h"

namespace frontend {

// Meshes on the GPU, uploaded the first time they are drawn and kept while
// drawn; a mesh not drawn for a while (its scene unloaded) is let go. The
// cache holds its own reference, so a mesh's address is never reused while
// it is cached. What it lets go serves the next new mesh.
class MeshCache {
public:
    const GpuMesh& Get(const std::shared_ptr<const engine::Mesh>& mesh);
    // Ends one frame: drops meshes unused for kIdleFrames frames.
    void EndFrame();

    static constexpr int kIdleFrames = 300;
    // Entries let go that are kept for new meshes; more go with their buffers.
    static constexpr std::size_t kSpareEntries = 32;

private:
    struct Entry {
        std::shared_ptr<const engine::Mesh> mesh;
        std::unique_ptr<GpuMesh> gpu;
        long long lastUsed = 0;
    };

    using Entries = std::map<const engine::Mesh*, Entry>;
    Entries::iterator Add(const std::shared_ptr<const engine::Mesh>& mesh);

    Entries entries_;
    // Entries let go, kept with their GPU buffers for the next new mesh.
    std::vector<Entries::node_type> spare_;
    long long frame_ = 0;
};

}  // namespace frontend
