#pragma once

#include <string>
#include <vector>

#include "parking/BusEnvelope.h"
#include "parking/ParkingLevel.h"
#include "parking/RouteProof.h"

namespace parking {

// Makes the 100 parking levels, rising in difficulty: wide bays, narrow
// gates and slaloms, tight turns, reversing into a bay, lifts, ramps and
// moving platforms. The same call always gives the same levels, so
// assets/parking/levels.json can be checked against it.
class ParkingLevelGenerator {
public:
    static constexpr int kLevelCount = 100;
    // Index of the level whose gear tutorial teaches reversing.
    static constexpr int kReverseTutorialLevel = 4;

    static std::vector<ParkingLevel> Generate();
    // The level file's text.
    static std::string GenerateJson();
    // Coins paid for finishing a level: rising with the level and its kind.
    static int Reward(int index);
    // The room a level leaves between the largest bus and its nearest
    // hurdle, in metres: shrinking level by level.
    static float Clearance(int index);
    // The body the levels are laid out round: every garage bus's worst at
    // once, as one rigid bus. Their difficulty is measured with it.
    static BusEnvelope LaidOutFor();
};

}  // namespace parking
