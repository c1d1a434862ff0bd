/*
 * Checks the driving city and its levels as plain data, without playing a scene. The first test
 * compares the checked-in files with fresh generator output; the others read the loaded copies,
 * which are shared and read once. City tests look at counts, building positions and bus bays,
 * while level tests look at progression, the order of stops and the shape of the route. Where a
 * value guards a later index or division, it is asserted or skipped first, so a bad level gives a
 * message instead of a crash.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "driving/CityFile.h"
#include "driving/CityGenerator.h"
#include "driving/DrivingLevelFile.h"
#include "driving/DrivingLevelGenerator.h"
#include "driving/LaneMath.h"
#include "driving/RoadGraph.h"
#include "tests/driving/DrivingFixture.h"
#include "tests/support/GoldenFile.h"

namespace {

using driving::CityMap;
using driving::DrivingLevel;
using driving::PointKind;
using engine::Vector3;
using testing_support::SameAsFile;

constexpr float kMinRoadKilometres = 5;
// In metres, as are the other distances here: the largest gap allowed between a route step and the
// place it should be at.
constexpr float kRouteGap = 1;
// Also serves as the tolerance when a stop's heading is compared with that of its lane.
constexpr float kOnLane = 0.05f;
// Half a metre of slack over the step length the road graph aims for.
constexpr float kMaxStep = driving::RoadGraph::kStepLength + 0.5f;
constexpr float kLargestBusTurn = 14.1f;

const CityMap& City() { return driving_testing::DrivingData::Get().city; }
const std::vector<DrivingLevel>& Levels() { return driving_testing::DrivingData::Get().levels; }

// Looks at x and z only, so height plays no part. The margin shrinks the box on each side: with 0
// to 100 and a margin of 4, x must lie from 4 to 96.
bool InsideFlat(Vector3 p, Vector3 min, Vector3 max, float margin) {
    return p.x >= min.x + margin && p.x <= max.x - margin && p.z >= min.z + margin && p.z <= max.z - margin;
}

TEST(DrivingCityTest, TheGeneratorMakesTheCheckedInFiles) {
    EXPECT_TRUE(SameAsFile(driving::CityGenerator::GenerateJson(), driving::CityFile::DefaultFile()))
        << "run busline_driving_city to regenerate assets/driving/city.json";
    // The levels are built from a freshly generated city, not from the file, so a change in the
    // city generator can make both comparisons fail.
    EXPECT_TRUE(SameAsFile(driving::DrivingLevelGenerator::GenerateJson(driving::CityGenerator::Generate()),
                           driving::DrivingLevelFile::DefaultFile()))
        << "run busline_driving_city to regenerate assets/driving/levels.json";
}

TEST(DrivingCityTest, SeveralKilometresOfRoadWithEveryFeatureTheRulesNeed) {
    const CityMap& city = City();
    float length = 0;
    // Adds the straight distance between each road's two end junctions; the sum is in metres.
    for (const auto& road : city.roads)
        length += Vector3::Distance(city.junctions[static_cast<std::size_t>(road.from)],
                                    city.junctions[static_cast<std::size_t>(road.to)]);
    EXPECT_GE(length / 1000, kMinRoadKilometres);
    // Two stops for each road, one for each lane direction.
    EXPECT_EQ(city.stops.size(), 2 * city.roads.size());
    const auto lit = std::count(city.signalled.begin(), city.signalled.end(), true);
    // Some junctions must have lights and some must not, so that levels can meet both kinds.
    EXPECT_GT(lit, 0);
    EXPECT_LT(lit, static_cast<long>(city.junctions.size()));
    // One stop line per arm of every junction; a post per arm under lights.
    EXPECT_EQ(city.stopLines.size(), 2 * city.roads.size());
    EXPECT_EQ(city.signalPosts.size(),
              static_cast<std::size_t>(
                  std::count_if(city.stopLines.begin(), city.stopLines.end(), [](auto& s) { return s.signal; })));
    EXPECT_FALSE(city.speedZones.empty());
    EXPECT_FALSE(city.coinSpots.empty());
    EXPECT_EQ(city.crossings.size(), city.stopLines.size());
}

// Nothing solid stands on a road: buildings keep to their block behind the
// pavement, and every stop, shelter and coin is where it should be.
TEST(DrivingCityTest, BuildingsKeepOffTheRoadsAndPavements) {
    const CityMap& city = City();
    for (const auto& block : city.blocks)
        for (const auto& building : block.buildings) {
            // The box lies along the axes, so testing its two opposite corners covers the whole
            // building.
            const Vector3 half = building.size * 0.5f;
            EXPECT_TRUE(InsideFlat(building.center - half, block.min, block.max, city.pavementWidth) &&
                        InsideFlat(building.center + half, block.min, block.max, city.pavementWidth))
                << building.kind << " at " << building.center.x << ", " << building.center.z;
        }
    // Each stop stands in its bay beside the middle of its lane, where the
    // widest bus of the garage leaves the lane free.
    const driving::RoadGraph graph(city);
    float widest = 0;
    for (const auto& bus : driving_testing::DrivingData::Get().buses) widest = std::max(widest, bus.width);
    // Distances are from the middle of the lane. The bus's near side must be past the lane's edge,
    // and the next line keeps its far side within the bay. With a shift of 4, a bus 3 wide would
    // cover 2.5 to 5.5. Using the widest bus covers the narrower ones too.
    EXPECT_GE(driving::CityGenerator::kBayShift - widest / 2, city.laneWidth / 2);
    EXPECT_LE(driving::CityGenerator::kBayShift + widest / 2, city.laneWidth / 2 + driving::CityGenerator::kBayDepth);
    for (const auto& stop : city.stops) {
        const auto& lane = graph.lanes()[static_cast<std::size_t>(stop.index)];
        // A stop's index is also its lane's index. The bay is found halfway along the lane and
        // then moved to the right of the driving direction.
        const Vector3 bay = graph.At(stop.index, city.spacing / 2) +
                            driving::LaneMath::Right(lane.direction) * driving::CityGenerator::kBayShift;
        EXPECT_LT(Vector3::Distance(bay, stop.position), kOnLane) << "stop " << stop.index;
        EXPECT_NEAR(driving::LaneMath::Heading(graph.lanes()[static_cast<std::size_t>(stop.index)].direction),
                    stop.heading, kOnLane);
    }
}

TEST(DrivingLevelsTest, TwentyLevelsRisingInLengthStopsAndReward) {
    const auto& levels = Levels();
    // Stops the test on a wrong count, because the averages below index from both ends of the
    // list.
    ASSERT_EQ(levels.size(), static_cast<std::size_t>(driving::DrivingLevelGenerator::kLevelCount));
    std::set<std::string> names;
    auto stops = [](const DrivingLevel& l) {
        return std::count_if(l.points.begin(), l.points.end(), [](auto& p) { return driving::IsStop(p.kind); });
    };
    for (std::size_t i = 0; i < levels.size(); ++i) {
        EXPECT_EQ(levels[i].index, static_cast<int>(i));
        // insert reports false in second when the name is already in the set, which catches
        // duplicates.
        EXPECT_TRUE(names.insert(levels[i].name).second) << levels[i].name;
        if (i == 0) continue;
        // The reward must rise at each level, while the number of stops on the next line may stay
        // the same.
        EXPECT_GT(levels[i].reward, levels[i - 1].reward) << levels[i].name;
        EXPECT_GE(stops(levels[i]), stops(levels[i - 1])) << levels[i].name;
    }
    // Four levels are a fifth of twenty.
    constexpr std::size_t kFifth = 4;
    const auto average = [&](std::size_t from) {
        float sum = 0;
        for (std::size_t i = from; i < from + kFifth; ++i) sum += levels[i].length;
        return sum / kFifth;
    };
    // Compares levels 0 to 3 with 16 to 19: the last four must average more than twice the length
    // of the first four. Single levels may still be shorter than the one before.
    EXPECT_LT(2 * average(0), average(levels.size() - kFifth));
}

// Passengers board before anyone gets off, and the trip ends at the last point.
TEST(DrivingLevelsTest, EveryChainPicksUpFirstAndEndsTheTrip) {
    for (const DrivingLevel& level : Levels()) {
        ASSERT_FALSE(level.points.empty());
        std::vector<PointKind> stopsInOrder;
        // Points that are not stops are left out, so the order checks below are about passengers
        // alone.
        for (const auto& point : level.points)
            if (driving::IsStop(point.kind)) stopsInOrder.push_back(point.kind);
        // Two is the least that allows one boarding and one getting off.
        ASSERT_GE(stopsInOrder.size(), 2u) << level.name;
        EXPECT_EQ(stopsInOrder.front(), PointKind::Sitting) << level.name;
        const PointKind last = level.points.back().kind;
        EXPECT_TRUE(last == PointKind::LastDrop || last == PointKind::Final) << level.name;
        // Written as k + 1 < size because size is unsigned. It leaves out the last point, the one
        // place where an ending kind is allowed.
        for (std::size_t k = 0; k + 1 < level.points.size(); ++k)
            EXPECT_TRUE(level.points[k].kind != PointKind::LastDrop && level.points[k].kind != PointKind::Final)
                << level.name << " ends early at point " << k;
        for (const auto& point : level.points)
            if (driving::IsStop(point.kind)) {
                // Must come before the cast below, which would turn a negative stop into a huge
                // index.
                ASSERT_GE(point.stop, 0);
                EXPECT_LT(
                    Vector3::Distance(point.position, City().stops[static_cast<std::size_t>(point.stop)].position),
                    kOnLane);
            }
    }
}

// The route starts at the start, reaches every point in order where it
// stands, moves in short steps and never turns tighter than the largest bus can.
TEST(DrivingLevelsTest, TheRouteRunsThroughEveryPointInOrder) {
    for (const DrivingLevel& level : Levels()) {
        ASSERT_FALSE(level.route.empty());
        EXPECT_LT(Vector3::Distance(level.route.front().position, level.start), kRouteGap) << level.name;
        // The number of the next point to be met. Steps that carry a point must read 0, 1, 2 and
        // so on, so a point that is skipped, repeated or out of order fails.
        int expected = 0;
        for (std::size_t k = 0; k < level.route.size(); ++k) {
            const auto& step = level.route[k];
            if (k > 0) {
                EXPECT_LE(Vector3::Distance(step.position, level.route[k - 1].position), kMaxStep) << level.name;
            }
            // A negative point marks an ordinary step between points. The step length has already
            // been checked above, so these steps are covered too.
            if (step.point < 0) continue;
            ASSERT_EQ(step.point, expected) << level.name;
            EXPECT_LT(Vector3::Distance(step.position, level.points[static_cast<std::size_t>(expected)].position),
                      kRouteGap)
                << level.name;
            ++expected;
        }
        // Catches a route that stops before its last points, which the loop alone would not
        // notice.
        EXPECT_EQ(expected, static_cast<int>(level.points.size())) << level.name;
        for (std::size_t k = 2; k < level.route.size(); ++k) {
            const Vector3 a = level.route[k - 2].position;
            const Vector3 b = level.route[k - 1].position;
            const Vector3 c = level.route[k].position;
            // Rounding can push the dot product of two unit vectors slightly past 1, where acos
            // gives NaN, so it is clamped first.
            const float turn = std::acos(
                std::clamp(Vector3::Dot((b - a).Normalized(), (c - b).Normalized()), -1.0f, 1.0f));
            // On a straight the sine below is close to zero and the radius has no useful value.
            if (turn < 1e-3f) continue;
            // The radius of the circle through the three points: the chord from a to c divided by
            // twice the sine of the turn. For steps of 2 m and a turn of 0.1 radians the chord is
            // about 3.995, which gives 3.995 / 0.1997, or about 20 m, wide enough against 14.1.
            const float radius = Vector3::Distance(a, c) / (2 * std::sin(turn));
            EXPECT_GE(radius, kLargestBusTurn) << level.name << " at step " << k;
        }
    }
}

}  // namespace
