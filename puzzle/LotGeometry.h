#pragma once

#include "engine/core/Vector3.h"
#include "puzzle/LotGrid.h"
#include "puzzle/PuzzleLot.h"

namespace puzzle {

// Where the parts of a lot stand, in metres on the lot's ground (x east,
// z north, the lot centred on its origin). Going out from each edge: the
// road's near lane (where road-works carts patrol), the band where a car
// joins the road, and the road's path through the lane beyond.
struct LotGeometry {
    static constexpr float kCell = 2.2f;
    // Room left at a car's ends and sides within its cells: a car pushed up
    // to another stops at most kEndGap into the next cell, less than the
    // kSideGap that a car crossing there keeps from its own cells' edges.
    static constexpr float kEndGap = 0.15f;
    static constexpr float kSideGap = 0.35f;
    static constexpr float kNearLane = 2.0f;
    static constexpr float kJoinDepth = 1.0f;
    static constexpr float kRoadLine = 4.25f;
    static constexpr float kRoadWidth = 5.75f;
    static constexpr float kExitRun = 4.0f;
    static constexpr float kTriggerHeight = 3.0f;
    // A planter wall stands on the lot's edge, a hair inside it and the
    // rest in the near lane, clear of the carts that patrol there.
    static constexpr float kWallInside = 0.05f;
    static constexpr float kWallDepth = 0.35f;
    static constexpr float kWallHeight = 0.8f;

    explicit LotGeometry(const PuzzleLot& lot) : columns(lot.columns), rows(lot.rows) {}

    int columns;
    int rows;

    float halfWidth() const { return static_cast<float>(columns) * kCell / 2; }
    float halfDepth() const { return static_cast<float>(rows) * kCell / 2; }
    float columnX(int column) const { return (static_cast<float>(column) + 0.5f) * kCell - halfWidth(); }
    float rowZ(int row) const { return (static_cast<float>(row) + 0.5f) * kCell - halfDepth(); }
    // The middle of the cells a car fills.
    engine::Vector3 CarCentre(const PuzzleCar& car) const {
        const float along = static_cast<float>(LotGrid::Length(car.kind) - 1) * kCell / 2;
        return {columnX(car.column) + (car.vertical ? 0 : along), 0, rowZ(car.row) + (car.vertical ? along : 0)};
    }
    // Where a wall stands: the middle of its foot, and its length along its edge.
    engine::Vector3 WallCentre(const PuzzleWall& wall) const {
        const float along = (static_cast<float>(wall.from + wall.to) / 2 + 0.5f) * kCell;
        const float out = kWallDepth / 2 - kWallInside;
        switch (wall.edge) {
            case LotEdge::North: return {along - halfWidth(), 0, halfDepth() + out};
            case LotEdge::South: return {along - halfWidth(), 0, -halfDepth() - out};
            case LotEdge::East: return {halfWidth() + out, 0, along - halfDepth()};
            case LotEdge::West: return {-halfWidth() - out, 0, along - halfDepth()};
        }
        return {};
    }
    static float WallLength(const PuzzleWall& wall) { return static_cast<float>(wall.to - wall.from + 1) * kCell; }
    // A wall's mesh and box run along x with the lot behind -z: turned so
    // that +z points out of the lot (north 0, east 90).
    static float WallYaw(const PuzzleWall& wall) {
        switch (wall.edge) {
            case LotEdge::North: return 0.0f;
            case LotEdge::South: return 180.0f;
            case LotEdge::East: return 90.0f;
            case LotEdge::West: return -90.0f;
        }
        return 0.0f;
    }
    static float CarLength(const std::string& kind) {
        return static_cast<float>(LotGrid::Length(kind)) * kCell - 2 * kEndGap;
    }
    static float CarWidth() { return kCell - 2 * kSideGap; }
    // Heading of a parked car in degrees: north 0, east 90.
    static float Yaw(const PuzzleCar& car) {
        if (car.vertical) return car.flipped ? 180.0f : 0.0f;
        return car.flipped ? -90.0f : 90.0f;
    }
};

}  // namespace puzzle
