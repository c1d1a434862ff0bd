/*
 * Finds GPU meshes by source address, uploading on a miss, and stamps each use with the frame
 * count.
 */
#include "frontend/MeshCache.h"

namespace frontend {

const GpuMesh& MeshCache::Get(const std::shared_ptr<const engine::Mesh>& mesh) {
    auto [it, added] = entries_.try_emplace(mesh.get());
    Entry& entry = it->second;
    if (added) {
        entry.mesh = mesh;
        entry.gpu = std::make_unique<GpuMesh>();
        entry.gpu->Upload(*mesh);
    }
    entry.lastUsed = frame_;
    return *entry.gpu;
}

void MeshCache::EndFrame() {
    ++frame_;
    // A mesh last used in frame 0 goes when the count reaches 301.
    std::erase_if(entries_, [this](const auto& item) { return frame_ - item.second.lastUsed > kIdleFrames; });
}

}  // namespace frontend
