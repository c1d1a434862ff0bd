/*
 * Sorts a frame's shadow casters into still and moving, and compares the movers and the light with
 * the last call's to tell what must be redrawn.
 */
#include "frontend/ShadowCasters.h"

#include "frontend/Frustum.h"

namespace frontend {

ShadowCasters::Redraw ShadowCasters::Update(const std::vector<DrawItem>& items, const Matrix4& lightViewProjection,
                                            std::uint64_t stillVersion) {
    const Frustum box(lightViewProjection);
    still_.clear();
    movers_.clear();
    seen_.clear();
    for (const auto& item : items) {
        if (!item.castShadows || item.transparent || !box.Sees(item)) continue;
        // Merged cells are the still geometry; they change only with a rebuild.
        if (item.batch) {
            // Pointers into `items`, so they hold only while that vector is unchanged.
            still_.push_back(&item);
            continue;
        }
        movers_.push_back(&item);
        seen_.push_back({item.mesh->get(), item.model});
    }
    Redraw redraw;
    redraw.still = !drawn_ || stillVersion != lastStill_;
    // Redrawing the still geometry forces the movers too. The comparison is exact and in list
    // order.
    redraw.movers = redraw.still || seen_ != last_ || lightViewProjection.m != lastLight_.m;
    // Swapping keeps both buffers' storage; the old list is cleared at the next call.
    seen_.swap(last_);
    lastLight_ = lightViewProjection;
    lastStill_ = stillVersion;
    drawn_ = true;
    return redraw;
}

}  // namespace frontend
