#include "engine/physics/StaticTreeTidier.h"

#include <algorithm>
#include <cstdlib>

namespace engine {
namespace {

// Bullet moves an object into the still set two steps after it last moved;
// a build brings many at once.
constexpr int kStillSteps = 10;
// Changes smaller than this, or than this share of the tree, are left to
// Bullet's own insertion.
constexpr int kFewObjects = 8;
constexpr int kShareOfTree = 8;

}  // namespace

void StaticTreeTidier::AfterStep(btDbvtBroadphase& broadphase) {
    btDbvt& still = broadphase.m_sets[1];
    if (still.m_leaves != seen_) {
        seen_ = still.m_leaves;
        stillSteps_ = 0;
        return;
    }
    if (std::abs(seen_ - tidied_) < std::max(kFewObjects, tidied_ / kShareOfTree)) return;
    if (++stillSteps_ < kStillSteps) return;
    still.optimizeTopDown();
    tidied_ = seen_;
}

}  // namespace engine
