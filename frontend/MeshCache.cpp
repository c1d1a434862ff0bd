#include "frontend/MeshCache.h"

namespace frontend {

const GpuMesh& MeshCache::Get(const std::shared_ptr<const engine::Mesh>& mesh) {
    auto it = entries_.find(mesh.get());
    if (it == entries_.end()) it = Add(mesh);
    it->second.lastUsed = frame_;
    return *it->second.gpu;
}

// A mesh drawn for the first time takes the entry and the GPU buffers of one
// let go earlier, if there is one: new meshes come in play (a car of another
// model), and uploading them need not allocate.
MeshCache::Entries::iterator MeshCache::Add(const std::shared_ptr<const engine::Mesh>& mesh) {
    Entries::iterator it;
    if (spare_.empty()) {
        it = entries_.try_emplace(mesh.get()).first;
        it->second.gpu = std::make_unique<GpuMesh>();
    } else {
        spare_.back().key() = mesh.get();
        it = entries_.insert(std::move(spare_.back())).position;
        spare_.pop_back();
    }
    it->second.mesh = mesh;
    it->second.gpu->Upload(*mesh);
    return it;
}

void MeshCache::EndFrame() {
    ++frame_;
    spare_.reserve(kSpareEntries);
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed <= kIdleFrames) {
            ++it;
            continue;
        }
        auto spare = entries_.extract(it++);
        if (spare_.size() == kSpareEntries) continue;
        spare.mapped().mesh.reset();
        spare_.push_back(std::move(spare));
    }
}

}  // namespace frontend
