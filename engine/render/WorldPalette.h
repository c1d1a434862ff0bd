#pragma once

#include "engine/core/Color.h"

namespace engine {

// The colours the world is painted in, one value per thing, so a lot, a city
// street and a puzzle car park show the same asphalt, grass and cones. The
// props (TreeProp, BuildingProp, ...) and every scene builder take their
// colours from here; the screens' own colours are the UI theme's.
class WorldPalette {
public:
    // Ground.
    static constexpr Color kAsphalt{0.31f, 0.32f, 0.35f, 1};  // car parks; a checked lot's darker squares
    static constexpr Color kRoad{0.24f, 0.25f, 0.28f, 1};     // the darker tarmac of streets
    static constexpr Color kGrass{0.38f, 0.64f, 0.32f, 1};
    static constexpr Color kDistantGrass{0.4f, 0.67f, 0.33f, 1};  // a checked lawn's average, out to the horizon
    static constexpr Color kPavement{0.74f, 0.73f, 0.7f, 1};
    static constexpr Color kKerb{0.8f, 0.8f, 0.78f, 1};
    static constexpr Color kConcrete{0.68f, 0.68f, 0.66f, 1};
    static constexpr Color kConcreteFoot{0.5f, 0.5f, 0.5f, 1};
    static constexpr Color kLinePaint{0.95f, 0.95f, 0.92f, 1};
    static constexpr Color kYellowPaint{0.98f, 0.83f, 0.2f, 1};
    static constexpr Color kGoalPaint{0.2f, 0.68f, 0.34f, 1};  // a bay to park in, the way out
    static constexpr Color kWater{0.35f, 0.6f, 0.85f, 1};
    static constexpr Color kStone{0.8f, 0.78f, 0.72f, 1};

    // Plants: leaves come in shades so a row of trees is not one flat green.
    static constexpr Color kTrunk{0.45f, 0.3f, 0.18f, 1};
    static constexpr Color kLeaves[] = {{0.2f, 0.52f, 0.25f, 1}, {0.25f, 0.52f, 0.18f, 1}, {0.15f, 0.4f, 0.22f, 1}};
    static constexpr Color kHedge{0.2f, 0.45f, 0.22f, 1};

    // Buildings.
    static constexpr Color kHouseWall{0.92f, 0.88f, 0.8f, 1};
    static constexpr Color kShopWall{0.9f, 0.82f, 0.65f, 1};
    static constexpr Color kOfficeWall{0.7f, 0.74f, 0.78f, 1};
    static constexpr Color kTowerWall{0.55f, 0.62f, 0.7f, 1};
    static constexpr Color kBrickWall{0.8f, 0.6f, 0.5f, 1};
    static constexpr Color kRoof{0.35f, 0.32f, 0.31f, 1};
    static constexpr Color kTileRoof{0.7f, 0.32f, 0.25f, 1};
    static constexpr Color kWindow{0.24f, 0.33f, 0.43f, 1};

    // Street furniture and road works.
    static constexpr Color kPole{0.32f, 0.34f, 0.37f, 1};
    static constexpr Color kSteel{0.55f, 0.58f, 0.62f, 1};
    static constexpr Color kLampHead{0.95f, 0.93f, 0.8f, 1};
    static constexpr Color kLampOff{0.15f, 0.15f, 0.15f, 1};
    static constexpr Color kWood{0.6f, 0.42f, 0.25f, 1};
    static constexpr Color kFence{0.55f, 0.5f, 0.42f, 1};
    static constexpr Color kShelterGlass{0.7f, 0.85f, 0.9f, 1};
    static constexpr Color kSignBlue{0.15f, 0.35f, 0.75f, 1};
    static constexpr Color kSafetyRed{0.86f, 0.14f, 0.12f, 1};  // barriers, striped kerbs, signs
    static constexpr Color kSafetyWhite{0.96f, 0.96f, 0.95f, 1};
    static constexpr Color kHazardYellow{0.96f, 0.78f, 0.1f, 1};
    static constexpr Color kHazardBlack{0.1f, 0.1f, 0.1f, 1};  // hazard stripes, a sign's figures
    static constexpr Color kConeOrange{1, 0.44f, 0.08f, 1};
    static constexpr Color kDeck{0.36f, 0.43f, 0.54f, 1};   // a raised platform's steel deck
    static constexpr Color kSignalRed{1, 0.12f, 0.08f, 1};  // traffic lights, lit
    static constexpr Color kSignalAmber{1, 0.75f, 0.1f, 1};
    static constexpr Color kSignalGreen{0.15f, 1, 0.35f, 1};
    static constexpr Color kCoinGold{1, 0.8f, 0.15f, 1};  // coins to pick up on the road

    // Vehicles.
    static constexpr Color kCarPaints[] = {{0.82f, 0.14f, 0.14f, 1}, {0.18f, 0.38f, 0.84f, 1}, {0.93f, 0.93f, 0.93f, 1},
                                           {0.2f, 0.6f, 0.33f, 1},   {0.15f, 0.15f, 0.18f, 1}, {0.9f, 0.72f, 0.15f, 1}};
    static constexpr Color kBusPaint{0.95f, 0.75f, 0.1f, 1};  // a bus whose data names no colour
    static constexpr Color kVehicleGlass{0.17f, 0.22f, 0.28f, 1};
    static constexpr Color kTyre{0.08f, 0.08f, 0.09f, 1};
    static constexpr Color kBumper{0.19f, 0.19f, 0.21f, 1};
    static constexpr Color kHub{0.72f, 0.74f, 0.76f, 1};
    static constexpr Color kHeadlamp{1, 0.97f, 0.86f, 1};
    static constexpr Color kTailLamp{0.65f, 0.07f, 0.05f, 1};
    static constexpr Color kBrakeLamp{0.95f, 0.12f, 0.1f, 1};
    static constexpr Color kIndicator{1, 0.6f, 0.08f, 1};
};

}  // namespace engine
