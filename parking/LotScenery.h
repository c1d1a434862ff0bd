#pragma once

#include <memory>

#include "engine/render/Mesh.h"
#include "parking/ParkingLevel.h"

namespace parking {

// What surrounds a level's props, built from its data: the ground (asphalt
// tiles over the lot, edged by a kerb, with bay lines along its sides and a
// dashed line along the proven route, grass beyond to the horizon) and the
// scenery around the lot (a fence, lamp posts, trees, low buildings), placed
// the same way every time for a level. `side` is the ground's width.
class LotScenery {
public:
    // In the ground object's space: its top face at y = +thickness/2.
    static std::shared_ptr<const engine::Mesh> Ground(const ParkingLevel& level, float side);
    // In the level root's space: the lot's ground at y = 0.
    static std::shared_ptr<const engine::Mesh> Surroundings(const ParkingLevel& level, float side);
    // Half the lot's asphalt square.
    static float LotHalf(float side);
};

}  // namespace parking
