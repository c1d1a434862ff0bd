/*
 * Rates a level by taking a bus along its route on paper. Of first adds up the driven length and
 * the changes of direction step by step, then sweeps the body along the route to find its least
 * gap to a hurdle. Score folds the three figures into one, and Table prints them for a list of
 * levels.
 */
#include "parking/LevelDifficulty.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "parking/RouteProof.h"

namespace parking {
namespace {

constexpr float kChangeWeight = 0.5f;
constexpr float kMetresPerPoint = 200.0f;
// Hurdles further than this from the body never set a level's clearance.
constexpr float kFarAway = 50.0f;

}  // namespace

float LevelDifficulty::Score() const {
    // The floor of 0.01 m caps the first term at 100, also for zero or negative room. A clearance
    // of 0.5 m, 2 changes and 100 m give 2 + 1 + 0.5 = 3.5.
    return 1 / std::max(clearance, 0.01f) + kChangeWeight * static_cast<float>(directionChanges) +
           routeLength / kMetresPerPoint;
}

LevelDifficulty LevelDifficulty::Of(const ParkingLevel& level, const BusEnvelope& bus) {
    LevelDifficulty d;
    const std::vector<RoutePoint> route = RouteProof::RouteFor(level, bus);
    int lastDirection = 0;
    for (std::size_t i = 0; i + 1 < route.size(); ++i) {
        // A ride leaves lastDirection alone, so driving on forwards and reversing off counts as a
        // change.
        if (RouteProof::RideOf(level, route[i], route[i + 1])) continue;
        engine::Vector3 step = route[i + 1].position - route[i].position;
        step.y = 0;
        d.routeLength += step.Length();
        const int direction = RouteProof::Reverses(route, i) ? -1 : 1;
        if (lastDirection != 0 && direction != lastDirection) ++d.directionChanges;
        lastDirection = direction;
    }
    float clearance = kFarAway;
    // Up to the finish: touching it ends the level and brakes the bus.
    const std::vector<SweepSample> samples = RouteProof::Sweep(route);
    const std::vector<float> joint = RouteProof::JointAngles(level, route, samples, bus);
    for (std::size_t k = 0; k < samples.size(); ++k) {
        std::vector<LevelBox> bodies{RouteProof::Body(samples[k].pose, bus)};
        if (bus.articulated()) bodies.push_back(RouteProof::RearBody(samples[k].pose, joint[k], bus));
        // Stops before this sample is measured, so hurdles met only in the finish do not count.
        if (std::any_of(bodies.begin(), bodies.end(),
                        [&](const LevelBox& b) { return RouteProof::Overlap(b, level.finish); }))
            break;
        for (const LevelBox& body : bodies)
            for (const LevelBox& hurdle : level.hurdles) clearance = std::min(clearance, RouteProof::Gap(body, hurdle));
    }
    d.clearance = clearance;
    return d;
}

std::string LevelDifficulty::Table(const std::vector<ParkingLevel>& levels, const BusEnvelope& bus) {
    std::string text = "level\tclearance_m\tdirection_changes\troute_m\tscore\tname\n";
    for (const ParkingLevel& level : levels) {
        const LevelDifficulty d = Of(level, bus);
        char line[128];
        std::snprintf(line, sizeof line, "%d\t%.2f\t%d\t%.0f\t%.2f\t", level.index + 1, d.clearance, d.directionChanges,
                      d.routeLength, d.Score());
        // The name is added outside the buffer, so a long one is not cut at 128 characters.
        text += line + level.name + "\n";
    }
    return text;
}

}  // namespace parking
