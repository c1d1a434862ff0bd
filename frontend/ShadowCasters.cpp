/*
 * Picks the opaque casters the light's box sees and tells whether the shadow map must be drawn
 * again. The list holds pointers into items, so it is valid only while that vector is unchanged.
 */
#include "frontend/ShadowCasters.h"

#include "frontend/Frustum.h"

namespace frontend {

bool ShadowCasters::Update(const std::vector<DrawItem>& items, const Matrix4& lightViewProjection,
                           std::uint64_t stillVersion) {
    const Frustum box(lightViewProjection);
    casters_.clear();
    seen_.clear();
    for (const auto& item : items) {
        if (!item.castShadows || item.transparent || !box.Sees(item)) continue;
        casters_.push_back(&item);
        seen_.push_back({item.batch ? static_cast<const void*>(item.batch) : item.mesh->get(), item.first, item.model});
    }
    // The first call always reports a change. Order counts too: the same casters in another order
    // are drawn again.
    const bool same = drawn_ && seen_ == last_ && lightViewProjection.m == lastLight_.m && stillVersion == lastStill_;
    // Swapping keeps both buffers' memory for the next frame.
    seen_.swap(last_);
    lastLight_ = lightViewProjection;
    lastStill_ = stillVersion;
    drawn_ = true;
    return !same;
}

}  // namespace frontend
