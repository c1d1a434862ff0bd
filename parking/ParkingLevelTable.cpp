/*
 * Turns the level file's JSON into ParkingLevel values, checking shape and range field by field on
 * the way. Load passes each entry of "levels" to Level, which fills one level from the small
 * readers above it; boxes, platforms, triggers and blockers all go through the same Box reader. A
 * wrong shape is reported by throwing from inside the callback given to ReadJsonFile, so the
 * readers have no error results to pass on. Callers see an empty list and the reason in `error`.
 */
#include "parking/ParkingLevelTable.h"

#include <fmt/format.h>

#include <limits>
#include <stdexcept>

#include "engine/core/DataCheck.h"
#include "engine/core/JsonFile.h"
#include "engine/core/KeptFile.h"
#include "parking/ParkingTriggers.h"

namespace parking {
namespace {

using nlohmann::json;
using Check = engine::DataCheck;

constexpr char kRelativeFile[] = "assets/parking/levels.json";
// Bounds no playable level comes near: past them a level cannot load
// quickly or be finished.
constexpr std::size_t kMaxLevels = 1000;
// Counts each list on its own: a level may hold this many hurdles and as many walls besides.
constexpr std::size_t kMaxObjects = 1000;
constexpr std::size_t kVectorFields = 3;
constexpr std::size_t kRouteFields = 4;
// The whole range of int, so the lower bound of 0 is the one that restricts a reward.
constexpr int kMaxReward = std::numeric_limits<int>::max();
constexpr float kMaxCoordinate = 10000;  // m from the level's origin
constexpr float kMaxSize = 2000;         // m
// Ten full turns. RouteBuilder adds up headings without wrapping them at 360, so a winding route
// can go well past one turn.
constexpr float kMaxYaw = 3600;          // degrees either way
constexpr float kMaxPitch = 45;          // degrees either way
constexpr float kMaxSeconds = 600;

// Checks the length before a caller indexes the list, because operator[] on a const json array
// does not check its range. Returns the same list, so the check can wrap the lookup.
const json& Fields(const json& j, std::size_t count, const char* what) {
    if (!j.is_array() || j.size() != count)
        throw std::invalid_argument(fmt::format("{} must be a list of {} numbers", what, count));
    return j;
}

float Coordinate(const json& j) { return Check::Number(j, "a coordinate", -kMaxCoordinate, kMaxCoordinate); }

engine::Vector3 Position(const json& object, const char* key) {
    const json& j = Fields(Check::Field(object, key), kVectorFields, key);
    return {Coordinate(j[0]), Coordinate(j[1]), Coordinate(j[2])};
}

engine::Vector3 Size(const json& object) {
    const json& j = Fields(Check::Field(object, "size"), kVectorFields, "size");
    const auto side = [](const json& value) { return Check::PositiveNumber(value, "a side of size", kMaxSize); };
    return {side(j[0]), side(j[1]), side(j[2])};
}

float Yaw(const json& object, const char* key) { return Check::Float(object, key, -kMaxYaw, kMaxYaw); }

// A box without a kind gets an empty one, matching the writer, which leaves an empty kind out.
LevelBox Box(const json& j) { return {Position(j, "center"), Size(j), Yaw(j, "yaw"), j.value("kind", std::string{})}; }

std::vector<LevelBox> Boxes(const json& level, const char* key) {
    return Check::Entries(Check::Items(level, key, 0, kMaxObjects), key, Box);
}

// The values follow the member order of LevelPlatform. Name and kind are both strings, so swapping
// those members would still compile and mix them up. A platform without a pitch lies level.
LevelPlatform Platform(const json& j) {
    return {Check::Field(j, "name").get<std::string>(),
            Check::Field(j, "kind").get<std::string>(),
            Box(Check::Field(j, "box")),
            Position(j, "endOffset"),
            Yaw(j, "endYaw"),
            Check::Positive(j, "seconds", kMaxSeconds),
            j.contains("pitch") ? Check::Float(j, "pitch", -kMaxPitch, kMaxPitch) : 0.0f};
}

// The upper bound is the last ParkingTriggers value, 5; a value added after `child` is refused
// until this bound moves with it.
LevelTrigger Trigger(const json& j) {
    return {Box(Check::Field(j, "box")), Check::Int(j, "trigger", 0, static_cast<int>(ParkingTriggers::child)),
            Check::Field(j, "platform").get<std::string>(), Check::Field(j, "blocker").get<std::string>(),
            Check::Field(j, "blocker1").get<std::string>()};
}

LevelBlocker Blocker(const json& j) {
    return {Check::Field(j, "name").get<std::string>(), Box(Check::Field(j, "box")),
            Check::Field(j, "active").get<bool>()};
}

RoutePoint Point(const json& j) {
    Fields(j, kRouteFields, "a route point (x, y, z and heading)");
    return {{Coordinate(j[0]), Coordinate(j[1]), Coordinate(j[2])},
            Check::Number(j[3], "a heading", -kMaxYaw, kMaxYaw)};
}

ParkingLevel Level(const json& j) {
    ParkingLevel level;
    level.index = Check::Int(j, "index", 0, static_cast<int>(kMaxLevels) - 1);
    level.name = Check::Field(j, "name").get<std::string>();
    level.reward = Check::Int(j, "reward", 0, kMaxReward);
    level.reverseTutorial = Check::Field(j, "reverseTutorial").get<bool>();
    level.start = Position(j, "start");
    level.startYaw = Yaw(j, "startYaw");
    // Read before the bay, which takes a copy of it when the file has none.
    level.finish = Check::Entry("finish", [&] { return Box(Check::Field(j, "finish")); });
    // Older files painted the finish trigger itself as the bay.
    level.bay = j.contains("bay") ? Check::Entry("bay", [&] { return Box(Check::Field(j, "bay")); }) : level.finish;
    level.hurdles = Boxes(j, "hurdles");
    level.walls = Boxes(j, "walls");
    level.blockers = Check::Entries(Check::Items(j, "blockers", 0, kMaxObjects), "blocker", Blocker);
    level.platforms = Check::Entries(Check::Items(j, "platforms", 0, kMaxObjects), "platform", Platform);
    level.triggers = Check::Entries(Check::Items(j, "triggers", 0, kMaxObjects), "trigger", Trigger);
    level.route = Check::Entries(Check::Items(j, "route", 0, kMaxObjects), "route point", Point);
    return level;
}

}  // namespace

// Clears `error` first, so a message left from an earlier call is not taken for this one. At least
// one level is asked for, so a file with an empty list counts as an error too.
std::vector<ParkingLevel> ParkingLevelTable::Load(const std::filesystem::path& file, std::string& error) {
    error.clear();
    auto levels = engine::ReadJsonFile<std::vector<ParkingLevel>>(file, error, [](const json& document) {
        return Check::Entries(Check::Items(document, "levels", 1, kMaxLevels), "level", Level);
    });
    return levels ? std::move(*levels) : std::vector<ParkingLevel>{};
}

std::filesystem::path ParkingLevelTable::DefaultFile() { return engine::FindDataFile(kRelativeFile); }

// The static is made on the first call and lasts for the run; Load is what it calls to parse the
// file.
std::shared_ptr<const std::vector<ParkingLevel>> ParkingLevelTable::Kept(std::string& error) {
    static engine::KeptFile<std::vector<ParkingLevel>> kept;
    return kept.Get(DefaultFile(), error, Load);
}

}  // namespace parking
