#pragma once

#include <memory>

#include "engine/render/Mesh.h"
#include "parking/ParkingLevel.h"

namespace parking {

// What surrounds a level's props, built from its data: the ground (checked
// asphalt over the lot and checked grass around it, in kTile squares), its
// markings (a kerb round the lot, bay lines along its sides, a dashed line
// along the proven route, plain grass beyond to the horizon) and the scenery
// around the lot (a fence, lamp posts, trees, low buildings), placed the same
// way every time for a level. `side` is the ground's width.
class LotScenery {
public:
    static constexpr float kTile = 5;

    // In the ground object's space: its top face at y = +thickness/2. Its
    // squares come from its material's checker.
    static std::shared_ptr<const engine::Mesh> Ground(float side);
    // In the ground object's space, on top of the ground.
    static std::shared_ptr<const engine::Mesh> Markings(const ParkingLevel& level, float side);
    // In the level root's space: the lot's ground at y = 0.
    static std::shared_ptr<const engine::Mesh> Surroundings(const ParkingLevel& level, float side);
    // Half the lot's asphalt square.
    static float LotHalf(float side);
    // Half the checked grass square around it.
    static float GrassHalf(float side);
};

}  // namespace parking
