/*
 * Builds the whole city by arithmetic on a square grid of junctions, with dice for the buildings,
 * the park trees and the courtyard trees. Junctions and roads come first, because the arms, stops,
 * speed zones and coins are found by walking those two lists. A block has its own dice, seeded
 * from its cell number, so the same constants give the same city and a change inside one block
 * leaves the others alone. Verges join the same list as the blocks. Positions in the lists act as
 * identities, so the order in which things are added is part of the result.
 */
#include "driving/CityGenerator.h"

#include <array>
#include <cstdint>

#include "driving/CityFile.h"
#include "driving/LaneMath.h"

namespace driving {
namespace {

using engine::Vector3;

// A road has one lane each way about the line between its junctions, so half its width is one lane
// and a lane's centre lies half a lane from that line. Kerbs and block slabs start at the same
// distance.
constexpr float kRoadHalf = CityGenerator::kLaneWidth;
constexpr float kLaneCentre = CityGenerator::kLaneWidth / 2;
constexpr float kKerb = kRoadHalf;
constexpr float kSlabInset = kRoadHalf;
// The coordinate of the last row and column of junctions, the first being at 0: three junctions a
// side at 100 m would end at 200.
constexpr float kCityEnd = CityGenerator::kSpacing * (CityGenerator::kGridSize - 1);
constexpr float kVergeWidth = 20;
constexpr float kCoinHeight = 1;

// Buildings stand back from the pavement and away from the rounded corners.
constexpr float kBuildingSetback = CityGenerator::kPavementWidth + 1;
// Lots on one side start this far from the corner, while those on the adjoining side reach in by
// the setback plus a depth under 22 m. While that sum stays within 30, buildings of two sides
// cannot overlap at the corner.
constexpr float kCornerKeepOut = 30;
constexpr float kLotGap = 2;
constexpr float kMinLotWidth = 16;
constexpr float kLotWidthRange = 10;
constexpr float kMinLotDepth = 14;
constexpr float kLotDepthRange = 8;

// Street lamps along each side of a block, metres from its corner, leaving
// the middle free for the bus stop's bay.
constexpr std::array<float, 4> kLampSpots{22, 40, 92, 110};
constexpr float kLampFromKerb = 2.5f;
constexpr Vector3 kLampSize{0.3f, 6, 0.3f};
constexpr Vector3 kBinSize{0.6f, 1, 0.6f};
constexpr float kBinAlong = 30;
constexpr Vector3 kTreeSize{3, 7, 3};
constexpr Vector3 kBenchSize{2, 0.5f, 0.7f};
constexpr Vector3 kFountainSize{8, 1.2f, 8};
constexpr int kParkTrees = 18;
constexpr float kParkMargin = 10;
constexpr int kCourtyardTrees = 4;
constexpr float kCourtyardSpread = 18;

// Bus stop layout, from the bay's kerb into the pavement and along the lane.
constexpr float kShelterFromKerb = 1.8f;
constexpr float kDoorAhead = 3;
constexpr float kDoorFromKerb = 0.5f;
constexpr float kWaitFromKerb = 1;
constexpr std::array<float, 4> kWaitAlong{-3, -1, 1, 3};
constexpr float kWalkFromKerb = 1.5f;
constexpr std::array<float, 3> kWalkAlong{-16, 14, 20};

constexpr float kSignalFromKerb = 0.8f;
constexpr float kCrossingLength = CityGenerator::kCrossingFar - CityGenerator::kCrossingNear;
constexpr float kMarkingThickness = 0.02f;
constexpr float kZoneHeight = 4;
constexpr float kZoneStart = 28;
constexpr float kZoneLength = 30;
constexpr std::array<float, 3> kSpeedLimits{30, 40, 50};
constexpr int kZoneEvery = 3;
constexpr std::array<float, 4> kCoinAlong{30, 55, 80, 105};
constexpr float kFreeDriveAlong = 35;
// Cell numbers as AddBlocks counts them, row by row, so another grid size moves these parks
// elsewhere.
constexpr std::array<int, 3> kParkCells{5, 10, 12};

// Small deterministic source, so the city never depends on the platform's generator.
class Dice {
public:
    // The xorshift steps in Unit would turn a state of 0 into 0 for ever; the added 1 makes seed 0
    // start from 1. The multiplication spreads neighbouring seeds far apart.
    explicit Dice(std::uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    // Gives 0 to 0.9999 in steps of a ten-thousandth, never 1. Every call moves the state on, so
    // adding, dropping or reordering a draw changes everything drawn later from the same dice.
    float Unit() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ % 10000u) / 10000.0f;
    }
    // The second argument is a width, not an upper end: Range(14, 8) gives 14 up to 22.
    float Range(float from, float span) { return from + span * Unit(); }

private:
    std::uint32_t state_;
};

// Must match the order in which AddJunctionsAndRoads adds junctions, row by row. On a grid of 5,
// column 2 of row 1 is 7.
int JunctionIndex(int column, int row) { return row * CityGenerator::kGridSize + column; }

// A unit vector from the road's first junction to its second; callers negate it for the opposite
// lane.
Vector3 Direction(const CityMap& city, const CityRoad& road) {
    return (city.junctions[static_cast<std::size_t>(road.to)] - city.junctions[static_cast<std::size_t>(road.from)])
        .Normalized();
}

void AddJunctionsAndRoads(CityMap& city) {
    constexpr int n = CityGenerator::kGridSize;
    for (int row = 0; row < n; ++row)
        for (int column = 0; column < n; ++column) {
            city.junctions.push_back({column * CityGenerator::kSpacing, 0, row * CityGenerator::kSpacing});
            // Lights alternate like a chessboard, starting with junction 0, so each road joins one
            // junction with lights and one without.
            city.signalled.push_back((row + column) % 2 == 0);
        }
    // Roads along x come first, then those along z, each from the lower junction to the higher.
    // Road indices decide which roads get speed zones, and the first road holds the free drive
    // start, so this order matters beyond the list itself.
    for (int row = 0; row < n; ++row)
        for (int column = 0; column + 1 < n; ++column)
            city.roads.push_back({JunctionIndex(column, row), JunctionIndex(column + 1, row)});
    for (int column = 0; column < n; ++column)
        for (int row = 0; row + 1 < n; ++row)
            city.roads.push_back({JunctionIndex(column, row), JunctionIndex(column, row + 1)});
}

// One draw settles the kind. A roll of 0.8 is a tower in a central block but an office elsewhere,
// as the test for towers falls through to the next one.
const char* BuildingKind(Dice& dice, bool central) {
    const float roll = dice.Unit();
    if (central && roll > 0.7f) return "tower";
    if (roll > 0.45f) return "office";
    if (roll > 0.2f) return "shop";
    return "house";
}

// Towers are 30 to 48 m high, offices 14 to 28, shops 7 to 11. Whatever is left, here the houses,
// gets 6 to 9.
float BuildingHeight(const std::string& kind, Dice& dice) {
    if (kind == "tower") return dice.Range(30, 18);
    if (kind == "office") return dice.Range(14, 14);
    if (kind == "shop") return dice.Range(7, 4);
    return dice.Range(6, 3);
}

// One side of a block: lots along it, from corner to corner. `along` runs
// with the side, `inward` points into the block.
void AddLots(CityBlock& block, Vector3 corner, Vector3 along, Vector3 inward, float sideLength, bool central,
             Dice& dice) {
    float at = kCornerKeepOut;
    while (true) {
        const float width = dice.Range(kMinLotWidth, kLotWidthRange);
        // The first lot that does not fit ends the side, even if a narrower one would. On a 120 m
        // side lots must end by 90: a first width of 20 covers 30 to 50, and the next lot starts
        // at 52. Each round advances by at least 18 m, so the loop ends.
        if (at + width > sideLength - kCornerKeepOut) return;
        const float depth = dice.Range(kMinLotDepth, kLotDepthRange);
        CityBox building;
        building.kind = BuildingKind(dice, central);
        const float height = BuildingHeight(building.kind, dice);
        // The centre is that of the whole box, hence half the width, depth and height; the kerb
        // height stands the building on the slab, not on the road.
        building.center = corner + along * (at + width / 2) + inward * (kBuildingSetback + depth / 2) +
                          Vector3{0, CityGenerator::kKerbHeight + height / 2, 0};
        // The box is not turned, so width goes to whichever axis the side follows. Comparing with
        // 0 is exact because the sides are given as whole unit axes.
        const bool alongX = along.x != 0;
        building.size = alongX ? Vector3{width, height, depth} : Vector3{depth, height, width};
        block.buildings.push_back(building);
        at += width + kLotGap;
    }
}

void AddLamps(CityBlock& block, Vector3 corner, Vector3 along, Vector3 inward, float sideLength) {
    for (float spot : kLampSpots) {
        // Spots are fixed distances from the corner, so on a short side those beyond its end are
        // left out.
        if (spot > sideLength) continue;
        const Vector3 base = corner + along * spot + inward * kLampFromKerb;
        block.props.push_back(
            {base + Vector3{0, CityGenerator::kKerbHeight + kLampSize.y / 2, 0}, kLampSize, 0, "lamp"});
    }
    // The bin stands 30 m past the middle of the side, in line with the lamps.
    const Vector3 middle = corner + along * (sideLength / 2 + kBinAlong) + inward * kLampFromKerb;
    block.props.push_back({middle + Vector3{0, CityGenerator::kKerbHeight + kBinSize.y / 2, 0}, kBinSize, 0, "bin"});
}

void AddPark(CityBlock& block, Dice& dice) {
    const Vector3 span = block.max - block.min;
    const Vector3 centre = (block.min + block.max) * 0.5f;
    block.props.push_back(
        {centre + Vector3{0, CityGenerator::kKerbHeight + kFountainSize.y / 2, 0}, kFountainSize, 0, "fountain"});
    for (int i = 0; i < kParkTrees; ++i) {
        const float x = block.min.x + kParkMargin + dice.Unit() * (span.x - 2 * kParkMargin);
        const float z = block.min.z + kParkMargin + dice.Unit() * (span.z - 2 * kParkMargin);
        // Trees within 8 m of the centre on both axes are dropped, which leaves 4 m beyond the
        // fountain's edge. A dropped tree is not drawn again, so a park may have fewer than 18.
        if (std::abs(x - centre.x) < kFountainSize.x && std::abs(z - centre.z) < kFountainSize.z) continue;
        block.props.push_back({{x, CityGenerator::kKerbHeight + kTreeSize.y / 2, z}, kTreeSize, 0, "tree"});
    }
    // A bench on either side, 8 m from the centre; the turn of 90 degrees lays its 2 m length
    // along z, facing across to the fountain.
    for (float side : {-1.0f, 1.0f})
        block.props.push_back(
            {centre + Vector3{side * kFountainSize.x, CityGenerator::kKerbHeight + kBenchSize.y / 2, 0}, kBenchSize, 90,
             "bench"});
}

void AddCourtyard(CityBlock& block, Dice& dice) {
    const Vector3 centre = (block.min + block.max) * 0.5f;
    for (int i = 0; i < kCourtyardTrees; ++i) {
        // Range(-18, 36) gives -18 to 18, so a draw of 0.75 lands at 9. Braces evaluate left to
        // right, so x is drawn before z; in a call with parentheses that order would be open.
        const Vector3 offset{dice.Range(-kCourtyardSpread, 2 * kCourtyardSpread), 0,
                             dice.Range(-kCourtyardSpread, 2 * kCourtyardSpread)};
        block.props.push_back(
            {centre + offset + Vector3{0, CityGenerator::kKerbHeight + kTreeSize.y / 2, 0}, kTreeSize, 0, "tree"});
    }
}

bool IsPark(int cell) {
    for (int park : kParkCells)
        if (park == cell) return true;
    return false;
}

void AddBlocks(CityMap& city) {
    constexpr int cells = CityGenerator::kGridSize - 1;
    constexpr float s = CityGenerator::kSpacing;
    for (int row = 0; row < cells; ++row)
        for (int column = 0; column < cells; ++column) {
            const int cell = row * cells + column;
            Dice dice(static_cast<std::uint32_t>(cell + 1));
            CityBlock block;
            block.min = {column * s + kSlabInset, 0, row * s + kSlabInset};
            block.max = {(column + 1) * s - kSlabInset, 0, (row + 1) * s - kSlabInset};
            block.cornerRadius = CityGenerator::kCornerRadius;
            block.park = IsPark(cell);
            // The x extent serves for all four sides, as the grid has the same spacing both ways
            // and blocks are square.
            const float side = block.max.x - block.min.x;
            // Central means off the outer ring of cells; only there can towers appear.
            const bool central = row > 0 && row < cells - 1 && column > 0 && column < cells - 1;
            // The four sides, each walked with the block on its left.
            const std::array<std::array<Vector3, 3>, 4> sides{{
                {block.min, Vector3{1, 0, 0}, Vector3{0, 0, 1}},
                {Vector3{block.max.x, 0, block.min.z}, Vector3{0, 0, 1}, Vector3{-1, 0, 0}},
                {block.max, Vector3{-1, 0, 0}, Vector3{0, 0, -1}},
                {Vector3{block.min.x, 0, block.max.z}, Vector3{0, 0, -1}, Vector3{1, 0, 0}},
            }};
            for (const auto& [corner, along, inward] : sides) {
                // Parks get lamps and a bin as well, but no lots.
                AddLamps(block, corner, along, inward, side);
                if (!block.park) AddLots(block, corner, along, inward, side, central, dice);
            }
            if (block.park) {
                AddPark(block, dice);
            } else {
                AddCourtyard(block, dice);
            }
            city.blocks.push_back(std::move(block));
        }
}

// The land outside the outer roads: grass strips with trees, square-cornered.
void AddVerges(CityMap& city) {
    const float near = -kSlabInset;
    const float far = kCityEnd + kSlabInset;
    // The first two strips run the full length along z and take in the corners; the other two fill
    // only the stretch between them along x, so no corner is covered twice.
    const std::array<std::pair<Vector3, Vector3>, 4> strips{{
        {{near - kVergeWidth, 0, near - kVergeWidth}, {near, 0, far + kVergeWidth}},
        {{far, 0, near - kVergeWidth}, {far + kVergeWidth, 0, far + kVergeWidth}},
        {{near, 0, near - kVergeWidth}, {far, 0, near}},
        {{near, 0, far}, {far, 0, far + kVergeWidth}},
    }};
    constexpr float kTreeStep = 40;
    for (const auto& [min, max] : strips) {
        CityBlock verge;
        verge.min = min;
        verge.max = max;
        verge.park = true;
        const Vector3 span = max - min;
        const bool alongX = span.x > span.z;
        const float length = alongX ? span.x : span.z;
        // Trees stand in the middle of the strip at 20, 60, 100 m and so on, half a step in from
        // its start.
        for (float at = kTreeStep / 2; at < length; at += kTreeStep) {
            const Vector3 spot = alongX ? Vector3{min.x + at, 0, (min.z + max.z) / 2}
                                        : Vector3{(min.x + max.x) / 2, 0, min.z + at};
            verge.props.push_back(
                {spot + Vector3{0, CityGenerator::kKerbHeight + kTreeSize.y / 2, 0}, kTreeSize, 0, "tree"});
        }
        // Added after the grid's blocks, so the entries before the verges keep list positions
        // equal to their cell numbers.
        city.blocks.push_back(std::move(verge));
    }
    city.boundsMin = {near - kVergeWidth, 0, near - kVergeWidth};
    city.boundsMax = {far + kVergeWidth, 0, far + kVergeWidth};
}

// Every arm of every junction: crossing, stop line and, under lights, a post.
void AddJunctionArms(CityMap& city) {
    // Each road is met twice, once from either end, and gives a crossing and a stop line at both.
    for (std::size_t j = 0; j < city.junctions.size(); ++j) {
        const Vector3 centre = city.junctions[j];
        for (const CityRoad& road : city.roads) {
            const int self = static_cast<int>(j);
            if (road.from != self && road.to != self) continue;
            const int other = road.from == self ? road.to : road.from;
            const Vector3 arm = (city.junctions[static_cast<std::size_t>(other)] - centre).Normalized();
            // The arm points away from the junction, but the line and the post serve traffic
            // driving towards it. Hence the reversed direction, whose right-hand side is the
            // approaching lane.
            const Vector3 incoming = -arm;
            const Vector3 right = LaneMath::Right(incoming);
            const float crossingMiddle = (CityGenerator::kCrossingNear + CityGenerator::kCrossingFar) / 2;
            // Spans both lanes across and runs from the near to the far distance along the arm.
            // Raising it by half its thickness puts its underside at road level.
            city.crossings.push_back({centre + arm * crossingMiddle + Vector3{0, kMarkingThickness / 2, 0},
                                      {2 * kRoadHalf, kMarkingThickness, kCrossingLength},
                                      LaneMath::Heading(arm)});
            const bool lights = city.signalled[j];
            city.stopLines.push_back({self, centre + arm * CityGenerator::kStopLineDistance + right * kLaneCentre,
                                      LaneMath::Heading(incoming), CityGenerator::kLaneWidth, lights});
            // The post stands level with the stop line, 0.8 m behind the kerb. Its y stays at road
            // level, and CityBuilder::SignalLamp takes the kerb height separately.
            if (lights)
                city.signalPosts.push_back(
                    {self, centre + arm * CityGenerator::kStopLineDistance + right * (kKerb + kSignalFromKerb),
                     LaneMath::Heading(incoming)});
        }
    }
}

void AddStop(CityMap& city, int road, Vector3 start, Vector3 d) {
    const Vector3 right = LaneMath::Right(d);
    const Vector3 kerbY{0, CityGenerator::kKerbHeight, 0};
    BusStop stop;
    // Taken before the stop is added, so it equals the stop's place in the list, which CityFile
    // insists on when loading.
    stop.index = static_cast<int>(city.stops.size());
    stop.road = road;
    stop.position = start + d * (CityGenerator::kSpacing / 2) + right * (kLaneCentre + CityGenerator::kBayShift);
    stop.heading = LaneMath::Heading(d);
    // The back edge of the bay at mid-road, raised to pavement height. The shelter, door and
    // people are measured from here, while the bus position above stays at road level.
    const Vector3 kerbSide = start + d * (CityGenerator::kSpacing / 2) + right * (kKerb + CityGenerator::kBayDepth) +
                             kerbY;
    stop.shelter = kerbSide + right * kShelterFromKerb;
    stop.door = kerbSide + d * kDoorAhead + right * kDoorFromKerb;
    for (float along : kWaitAlong) stop.waiting.push_back(kerbSide + d * along + right * kWaitFromKerb);
    for (float along : kWalkAlong) stop.walkAway.push_back(kerbSide + d * along + right * kWalkFromKerb);
    city.stops.push_back(std::move(stop));
}

// Per road and direction: a stop, a speed stretch on every third road and
// a row of coins.
void AddLaneFeatures(CityMap& city) {
    for (std::size_t r = 0; r < city.roads.size(); ++r) {
        const CityRoad& road = city.roads[r];
        const Vector3 a = city.junctions[static_cast<std::size_t>(road.from)];
        const Vector3 b = city.junctions[static_cast<std::size_t>(road.to)];
        const Vector3 d = Direction(city, road);
        // Both directions of the road, each starting at the junction its traffic leaves. Road r
        // therefore owns stops 2r and 2r + 1, the first of them in the road's own direction.
        for (const auto& [start, dir] : {std::pair{a, d}, std::pair{b, -d}}) {
            const Vector3 lane = start + LaneMath::Right(dir) * kLaneCentre;
            AddStop(city, static_cast<int>(r), start, dir);
            // Roads 1, 4, 7 and 10 get limits of 30, 40, 50 and 30 again. The zone covers 28 to 58
            // m from the start, so its centre lies at 43, and half its height lifts it to stand on
            // the road.
            if (r % kZoneEvery == 1)
                city.speedZones.push_back({lane + dir * (kZoneStart + kZoneLength / 2) + Vector3{0, kZoneHeight / 2, 0},
                                           {CityGenerator::kLaneWidth, kZoneHeight, kZoneLength},
                                           LaneMath::Heading(dir),
                                           kSpeedLimits[(r / kZoneEvery) % kSpeedLimits.size()]});
            for (float along : kCoinAlong) city.coinSpots.push_back(lane + dir * along + Vector3{0, kCoinHeight, 0});
        }
    }
    // Needs at least one road, so a grid of two junctions a side or more. The start is 35 m along
    // the first road, in its right-hand lane.
    const CityRoad& first = city.roads.front();
    const Vector3 d = Direction(city, first);
    city.freeDriveStart = city.junctions[static_cast<std::size_t>(first.from)] + d * kFreeDriveAlong +
                          LaneMath::Right(d) * kLaneCentre;
    city.freeDriveYaw = LaneMath::Heading(d);
}

}  // namespace

CityMap CityGenerator::Generate() {
    CityMap city;
    city.spacing = kSpacing;
    city.laneWidth = kLaneWidth;
    city.pavementWidth = kPavementWidth;
    city.kerbHeight = kKerbHeight;
    city.cornerRadius = kCornerRadius;
    AddJunctionsAndRoads(city);
    AddBlocks(city);
    AddVerges(city);
    AddJunctionArms(city);
    AddLaneFeatures(city);
    return city;
}

// The text carries lengths and angles rounded by CityFile, so a city loaded from it can differ
// slightly from what Generate returns.
std::string CityGenerator::GenerateJson() { return CityFile::ToJson(Generate()); }

}  // namespace driving
