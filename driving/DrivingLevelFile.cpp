/*
 * Turns driving levels into JSON text and reads them back, holding the numbers it reads to set
 * ranges. Reading goes from the outside in: the list hands each level the place it must claim, the
 * level hands its points the city's stop count, and the points in turn set the limit for the route
 * steps. A value that breaks a rule gives up the whole load, so a caller gets either the full list
 * or an empty one with a reason. The shared copy is filled through the same loader.
 */
#include "driving/DrivingLevelFile.h"

#include <limits>

#include "driving/JsonRounding.h"
#include "engine/core/DataCheck.h"
#include "engine/core/JsonFile.h"
#include "engine/core/KeptFile.h"

namespace driving {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;
using R = JsonRounding;
using Check = engine::DataCheck;

constexpr char kRelativeFile[] = "assets/driving/levels.json";
// Level writes these five by position and ReadStep takes them by index, so the three must change
// together.
constexpr std::size_t kStepFields = 5;
// Bounds no playable level comes near: past them a level cannot load
// quickly or be driven to its end.
constexpr std::size_t kMaxLevels = 1000;
constexpr std::size_t kMaxPoints = 1000;
constexpr std::size_t kFewestSteps = 2;  // a route runs from somewhere to somewhere
constexpr std::size_t kMaxSteps = 100000;
constexpr float kMaxLength = 100000;  // m
constexpr float kMaxSpeedKmh = 200;
constexpr int kMaxReward = std::numeric_limits<int>::max();

ordered_json Level(const DrivingLevel& level) {
    ordered_json points = ordered_json::array();
    // nlohmann makes an object of a braced list whose entries are all pairs led by a string, and
    // an array of any other. So a point becomes an object with named fields, while a route step
    // below becomes a bare array of five values.
    for (const LevelPoint& p : level.points)
        points.push_back({{"kind", PointKindName(p.kind)},
                          {"position", R::Vector(p.position)},
                          {"heading", R::Round(p.heading)},
                          {"stop", p.stop}});
    ordered_json route = ordered_json::array();
    for (const RouteStep& s : level.route)
        route.push_back(
            {R::Round(s.position.x), R::Round(s.position.y), R::Round(s.position.z), R::Round(s.speedKmh), s.point});
    return {{"index", level.index},
            {"name", level.name},
            {"reward", level.reward},
            {"start", R::Vector(level.start)},
            {"startYaw", R::Round(level.startYaw)},
            {"length", R::Round(level.length)},
            {"points", points},
            {"route", route}};
}

// A stopping point stands at one of the city's stops; a gate at none.
LevelPoint ReadPoint(const json& j, int stops) {
    LevelPoint point;
    const std::string kind = Check::Field(j, "kind").get<std::string>();
    // The parsed kind must be in place before the stop is read, since it decides which stop
    // numbers are allowed.
    if (!PointKindFromName(kind, point.kind)) throw std::invalid_argument("unknown route point kind " + kind);
    point.position = R::ReadVector(Check::Field(j, "position"));
    point.heading = R::ReadHeading(j, "heading");
    // With 12 stops a stopping point may name 0 to 11. The range from -1 to -1 leaves a gate one
    // legal value, so a gate that names a stop is refused.
    point.stop = IsStop(point.kind) ? Check::Int(j, "stop", 0, stops - 1) : Check::Int(j, "stop", -1, -1);
    return point;
}

RouteStep ReadStep(const json& j, int points) {
    if (!j.is_array() || j.size() != kStepFields)
        throw std::invalid_argument("a route step needs x, y, z, speed and point");
    // The last value is an index into the level's points, or -1 for none: with 3 points it may run
    // from -1 to 2.
    return {{R::ReadCoordinate(j[0]), R::ReadCoordinate(j[1]), R::ReadCoordinate(j[2])},
            Check::Number(j[3], "a speed", 0, kMaxSpeedKmh),
            Check::WholeNumber(j[4], "a step's point", -1, points - 1)};
}

DrivingLevel ReadLevel(const json& j, int position, int stops) {
    DrivingLevel level;
    // The menu, the store and the scene all know a level by its place in the list.
    level.index = Check::Int(j, "index", position, position);
    level.name = Check::Field(j, "name").get<std::string>();
    level.reward = Check::Int(j, "reward", 0, kMaxReward);
    level.start = R::ReadVector(Check::Field(j, "start"));
    level.startYaw = R::ReadHeading(j, "startYaw");
    level.length = Check::Positive(j, "length", kMaxLength);
    level.points = Check::Entries(Check::Items(j, "points", 1, kMaxPoints), "point",
                                  [&](const json& p) { return ReadPoint(p, stops); });
    // The points have to be read before the route, because their number bounds the point index in
    // every step.
    const int points = static_cast<int>(level.points.size());
    level.route = Check::Entries(Check::Items(j, "route", kFewestSteps, kMaxSteps), "route step",
                                 [&](const json& step) { return ReadStep(step, points); });
    return level;
}

}  // namespace

// The outer object is put together by hand so that each level can be dumped compactly on a line of
// its own. An empty list still gives valid JSON, but Load asks for at least one level.
std::string DrivingLevelFile::ToJson(const std::vector<DrivingLevel>& levels) {
    std::string text = "{\n\"levels\": [\n";
    for (std::size_t i = 0; i < levels.size(); ++i) {
        text += Level(levels[i]).dump();
        // JSON allows no comma after the last entry.
        text += i + 1 < levels.size() ? ",\n" : "\n";
    }
    return text + "]\n}\n";
}

std::vector<DrivingLevel> DrivingLevelFile::Load(const std::filesystem::path& file, std::string& error, int cityStops) {
    error.clear();
    auto levels = engine::ReadJsonFile<std::vector<DrivingLevel>>(file, error, [&](const json& document) {
        // Counts up as the entries are read in turn, so the first must carry index 0, the second 1
        // and so on. A gap, a repeat or a swapped pair in the list is refused.
        int position = 0;
        return Check::Entries(Check::Items(document, "levels", 1, kMaxLevels), "level",
                              [&](const json& entry) { return ReadLevel(entry, position++, cityStops); });
    });
    return levels ? std::move(*levels) : std::vector<DrivingLevel>{};
}

std::filesystem::path DrivingLevelFile::DefaultFile() { return engine::FindDataFile(kRelativeFile); }

// A run has one city, so the stops of the first ask stand for every later one.
std::shared_ptr<const std::vector<DrivingLevel>> DrivingLevelFile::Kept(std::string& error, int cityStops) {
    static engine::KeptFile<std::vector<DrivingLevel>> kept;
    return kept.Get(DefaultFile(), error, [cityStops](const std::filesystem::path& file, std::string& why) {
        return Load(file, why, cityStops);
    });
}

}  // namespace driving
