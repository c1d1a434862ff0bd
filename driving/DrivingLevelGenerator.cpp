/*
 * Lays out each level as a chain of legs over the road graph: from a drawn start lane it picks an
 * unused stop a limited number of junctions away, drives there and carries on from that stop. A
 * Place carries the bus's position from one leg to the next, while the points and the route grow
 * side by side so that steps can refer to points by index. When the last leg is down the route is
 * bent into the bus bays, and only then is its length measured.
 */
#include "driving/DrivingLevelGenerator.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "driving/CityGenerator.h"
#include "driving/DrivingLevelFile.h"
#include "driving/LaneMath.h"
#include "driving/RoadGraph.h"

namespace driving {
namespace {

constexpr float kStartAlong = 30;
// A gate stands this far into the first lane after a junction, past its crossing.
constexpr float kGateAlong = 35;
constexpr int kFirstStops = 2;
constexpr int kLevelsPerExtraStop = 3;
constexpr int kLevelsPerExtraLeg = 5;
constexpr int kBaseReward = 250;
constexpr int kRewardPerLevel = 75;
constexpr int kRewardPerStop = 25;
constexpr int kPatternLength = 3;
// Metres off a lane's centre a route step still counts as on the lane.
constexpr float kOnLane = 0.05f;

// The array's size is fixed by kLevelCount, so a title too many does not compile. A title too few
// does compile and leaves a null pointer, which MakeLevel would append to a string; raise the
// count and the list together.
constexpr std::array<const char*, DrivingLevelGenerator::kLevelCount> kTitles{
    "First Fares",   "Corner Shop Run",    "The School Bell", "Market Morning",     "Park and Ride",
    "Lunch Hour",    "The Office Loop",    "Rainy Day Route", "Round the Fountain", "Evening Rush",
    "Cross Town",    "The Long Way Round", "Late Shift",      "Festival Crowds",    "Stop and Go",
    "Night Service", "The Grand Tour",     "Signal Alley",    "Rush Hour Marathon", "Last Bus Home"};

// A small xorshift generator. It uses only 32-bit unsigned arithmetic, so a seed gives the same
// sequence on every platform, which the standard library's distributions do not promise.
class Dice {
public:
    // A state of zero would stay zero for ever. The seeds 1 to 20 that MakeLevel uses all give a
    // state other than zero.
    explicit Dice(std::uint32_t seed) : state_(seed * 2246822519u + 7u) {}
    // Gives 0 to n - 1, so n must not be 0. Every call moves the state on: adding, dropping or
    // reordering a draw changes the later picks of that level.
    std::size_t Below(std::size_t n) {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<std::size_t>(state_ % static_cast<std::uint32_t>(n));
    }

private:
    std::uint32_t state_;
};

// The ends are settled first and only the stops between them follow the pattern of three. With 8
// stops on level index 19 the kinds run Sitting, Drop, Sitting, Pick, Drop, Sitting, Pick, Final;
// on an even index the last would be LastDrop. A level of two stops has just its ends.
PointKind StopKind(int stop, int count, int level) {
    if (stop == 0) return PointKind::Sitting;
    if (stop == count - 1) return level % 2 == 0 ? PointKind::LastDrop : PointKind::Final;
    switch (stop % kPatternLength) {
        case 1: return PointKind::Drop;
        case 2: return PointKind::Sitting;
        default: return PointKind::Pick;
    }
}

// Where the bus is on the way: a lane and how far along it.
struct Place {
    int lane = 0;
    float along = 0;
};

// Stops whose lane is between `fewest` and `most` junctions away, not yet used.
std::vector<int> Candidates(const RoadGraph& graph, const CityMap& city, Place at, int fewest, int most,
                            const std::vector<bool>& used) {
    std::vector<int> found;
    for (const BusStop& stop : city.stops) {
        if (used[static_cast<std::size_t>(stop.index)]) continue;
        // Each stop is taken to lie halfway along the lane that has the same number as the stop,
        // which is why stop.index serves as a lane here, in MakeLevel and in IntoTheBays.
        const float along = city.spacing / 2;
        const int legs = graph.Legs(at.lane, at.along, stop.index, along);
        if (legs >= fewest && legs <= most) found.push_back(stop.index);
    }
    return found;
}

// Appends one leg's steps and points and moves `at` to its end. Each Drive comes before its
// push_back, because the list's size is then the index the new point is about to get: with 3
// points so far, the gate's stretch is given 3 and the stop's stretch 4.
void AddLeg(const RoadGraph& graph, Place& at, Place to, LevelPoint point, DrivingLevel& level) {
    const auto path = graph.Path(at.lane, to.lane, to.along > at.along);
    // A gate just past the first junction of a leg that has one.
    if (path.size() >= 2) {
        LevelPoint gate;
        gate.kind = PointKind::Check;
        gate.position = graph.At(path[1], kGateAlong);
        gate.heading = LaneMath::Heading(graph.lanes()[static_cast<std::size_t>(path[1])].direction);
        graph.Drive(at.lane, at.along, path[1], kGateAlong, static_cast<int>(level.points.size()), false, level.route);
        level.points.push_back(gate);
        // The rest of the leg starts from the gate; without this the second Drive would cover the
        // first stretch again.
        at = {path[1], kGateAlong};
    }
    graph.Drive(at.lane, at.along, to.lane, to.along, static_cast<int>(level.points.size()), true, level.route);
    level.points.push_back(point);
    at = to;
}

// The route runs along lane centres; round each of its stops it swings into
// the stop's bay and back out, easing over and back on a half cosine.
void IntoTheBays(const RoadGraph& graph, const CityMap& city, DrivingLevel& level) {
    for (const LevelPoint& point : level.points) {
        if (point.stop < 0) continue;
        const RoadGraph::Lane& lane = graph.lanes()[static_cast<std::size_t>(point.stop)];
        const engine::Vector3 right = LaneMath::Right(lane.direction);
        // Looks at the whole route and not just the leg that ends here, so a pass through this
        // stretch on the way to another stop swings into the bay too.
        for (RouteStep& step : level.route) {
            const engine::Vector3 apart = step.position - lane.start;
            // Distance along the lane from the middle of the bay, the same on the way in and on
            // the way out. The test below also drops steps that lie off the lane's centre line,
            // such as those on other lanes.
            const float from = std::fabs(engine::Vector3::Dot(apart, lane.direction) - city.spacing / 2);
            if (std::fabs(engine::Vector3::Dot(apart, right)) > kOnLane || from >= CityGenerator::kBayRamp) continue;
            // Gives 1 at the middle of the bay, 0.5 halfway down the ramp and 0 at its end, so the
            // sideways shift starts and ends without a kink.
            const float share = (1 + std::cos(std::numbers::pi_v<float> * from / CityGenerator::kBayRamp)) / 2;
            step.position = step.position + right * (CityGenerator::kBayShift * share);
        }
    }
}

DrivingLevel MakeLevel(const RoadGraph& graph, const CityMap& city, int index) {
    Dice dice(static_cast<std::uint32_t>(index + 1));
    DrivingLevel level;
    level.index = index;
    level.name = "Level " + std::to_string(index + 1) + ": " + kTitles[static_cast<std::size_t>(index)];
    // Whole-number division makes both grow in jumps: level index 0 has 2 stops at most 1 junction
    // apart, index 19 has 2 + 6 = 8 stops and a limit of 1 + 3 = 4 junctions.
    const int stops = kFirstStops + index / kLevelsPerExtraStop;
    const int mostLegs = 1 + index / kLevelsPerExtraLeg;
    level.reward = DrivingLevelGenerator::Reward(index, stops);

    Place at{static_cast<int>(dice.Below(graph.lanes().size())), kStartAlong};
    level.start = graph.At(at.lane, at.along);
    level.startYaw = LaneMath::Heading(graph.lanes()[static_cast<std::size_t>(at.lane)].direction);
    // The route opens at the start itself, with speed 0 and -1 for no point.
    level.route.push_back({level.start, 0, -1});
    std::vector<bool> used(city.stops.size(), false);
    for (int s = 0; s < stops; ++s) {
        // Only the first stop may be on the lane the bus is already on; later ones are at least
        // one junction away.
        auto candidates = Candidates(graph, city, at, s == 0 ? 0 : 1, mostLegs, used);
        // When no unused stop is near enough, the limit grows by one junction at a time. Finding a
        // stop is the only way out of this loop, so the city needs enough stops within reach for
        // the longest level.
        for (int wider = mostLegs + 1; candidates.empty(); ++wider)
            candidates = Candidates(graph, city, at, 1, wider, used);
        const BusStop& stop = city.stops[static_cast<std::size_t>(candidates[dice.Below(candidates.size())])];
        used[static_cast<std::size_t>(stop.index)] = true;
        LevelPoint point;
        point.kind = StopKind(s, stops, index);
        point.position = stop.position;
        point.heading = stop.heading;
        point.stop = stop.index;
        AddLeg(graph, at, {stop.index, city.spacing / 2}, point, level);
    }
    // Has to come before the length is summed, so that the way into and out of the bays counts.
    IntoTheBays(graph, city, level);
    for (std::size_t k = 1; k < level.route.size(); ++k)
        level.length += engine::Vector3::Distance(level.route[k - 1].position, level.route[k].position);
    return level;
}

}  // namespace

// Level index 0 with 2 stops pays 250 + 0 + 50 = 300; index 19 with 8 stops pays 250 + 1425 + 200
// = 1875.
int DrivingLevelGenerator::Reward(int index, int stops) {
    return kBaseReward + kRewardPerLevel * index + kRewardPerStop * stops;
}

std::vector<DrivingLevel> DrivingLevelGenerator::Generate(const CityMap& city) {
    const RoadGraph graph(city);
    std::vector<DrivingLevel> levels;
    for (int i = 0; i < kLevelCount; ++i) levels.push_back(MakeLevel(graph, city, i));
    return levels;
}

std::string DrivingLevelGenerator::GenerateJson(const CityMap& city) {
    return DrivingLevelFile::ToJson(Generate(city));
}

}  // namespace driving
