/*
 * Merges the small moving meshes of a draw list into one mesh per look. Apply picks them out with
 * Fits, Open finds or starts the batch for a look, Add appends the posed vertices, and Close
 * uploads the result and describes it as a new DrawItem. Batches come from a pool that used_ walks
 * through across the calls of a frame, so EndFrame belongs after the frame's lists are drawn.
 */
#include "frontend/MovingBatches.h"

#include <algorithm>
#include <limits>

namespace frontend {

bool MovingBatches::Fits(const DrawItem& item) {
    return item.moving && !item.batch && item.mesh && (**item.mesh).vertices.size() <= kMostVertices;
}

void MovingBatches::Apply(std::vector<const DrawItem*>& items) {
    open_.clear();
    // Compacts in place: kept never passes the item being read. Static A, coin B, static C becomes
    // A, C and then the batch.
    auto kept = items.begin();
    for (const DrawItem* item : items) {
        if (!Fits(*item)) {
            *kept++ = item;
            continue;
        }
        Add(Open({item->emission, item->castShadows, item->checker}), *item);
    }
    items.erase(kept, items.end());
    for (Batch* batch : open_) {
        Close(*batch);
        items.push_back(&batch->item);
    }
}

MovingBatches::Batch& MovingBatches::Open(const BakedLook& look) {
    const auto it = std::find_if(open_.begin(), open_.end(), [&](const Batch* b) { return b->look == look; });
    if (it != open_.end()) return **it;
    if (used_ == batches_.size()) batches_.push_back(std::make_unique<Batch>());
    Batch& batch = *batches_[used_++];
    batch.look = look;
    batch.mesh.vertices.clear();
    batch.mesh.indices.clear();
    open_.push_back(&batch);
    return batch;
}

void MovingBatches::Add(Batch& batch, const DrawItem& item) {
    const engine::Mesh& mesh = **item.mesh;
    // Indices shift past the vertices already there: after a mesh of 24, the next one's index 3
    // becomes 27.
    const auto base = static_cast<std::uint32_t>(batch.mesh.vertices.size());
    for (const auto& vertex : mesh.vertices) batch.mesh.vertices.push_back(BakedVertex(item.model, vertex, item.tint));
    for (const std::uint32_t index : mesh.indices) batch.mesh.indices.push_back(base + index);
}

void MovingBatches::Close(Batch& batch) {
    batch.gpu.Upload(batch.mesh, true);
    engine::Vector3 low = engine::Vector3::one() * std::numeric_limits<float>::max();
    engine::Vector3 high = low * -1;
    for (const auto& v : batch.mesh.vertices) {
        low = engine::Vector3::Min(low, v.position);
        high = engine::Vector3::Max(high, v.position);
    }
    DrawItem& item = batch.item;
    item.batch = &batch.gpu;
    item.first = 0;
    item.count = static_cast<int>(batch.mesh.indices.size());
    item.emission = batch.look.emission;
    item.castShadows = batch.look.castShadows;
    item.checker = batch.look.checker;
    item.centre = (low + high) * 0.5f;
    // Half the box's diagonal, which encloses every vertex: half extents 1, 2, 2 give 3.
    item.radius = ((high - low) * 0.5f).Length();
    item.extent = (high - low) * 0.5f;
}

}  // namespace frontend
