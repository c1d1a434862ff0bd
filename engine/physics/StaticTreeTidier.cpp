#include "engine/physics/StaticTreeTidier.h"

#include <algorithm>

namespace engine {
namespace {

// Bullet moves an object into the still set two steps after it last moved;
// a build brings many at once.
constexpr int kStillSteps = 10;
// Changes fewer than this, or than this share of the tree, are left to
// Bullet's own insertion.
constexpr int kFewObjects = 8;
constexpr int kShareOfTree = 8;

}  // namespace

void StaticTreeTidier::StaticObjectAddedOrRemoved() {
    ++changes_;
    stillSteps_ = 0;
}

void StaticTreeTidier::AfterStep(btDbvtBroadphase& broadphase) {
    btDbvt& still = broadphase.m_sets[1];
    // Counted only up to what is needed: the world may stay still for ever.
    stillSteps_ = std::min(stillSteps_ + 1, kStillSteps);
    if (stillSteps_ < kStillSteps) return;
    if (changes_ < std::max(kFewObjects, still.m_leaves / kShareOfTree)) return;
    still.optimizeTopDown();
    changes_ = 0;
}

}  // namespace engine
