/*
 * Turns levels into JSON text, with the outer object and line breaks written by hand and each
 * level dumped by the library. Lengths, angles and seconds pass through Rounded, and ordered_json
 * keeps the keys in the order they are listed, so equal levels give equal text. The keys are the
 * ones ParkingLevelTable reads, so a renamed key has to change in both places.
 */
#include "parking/ParkingLevelWriter.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace parking {
namespace {

using nlohmann::ordered_json;

constexpr double kUnitsPerMetre = 100.0;

// Works in double so the dumped number stays short: 12.347f becomes 1235 hundredths and is written
// as 12.35, where a widened float would show its binary tail. A value such as -0.004 rounds to
// minus zero, which the last line turns into plain zero.
double Rounded(float value) {
    const double r = std::round(static_cast<double>(value) * kUnitsPerMetre) / kUnitsPerMetre;
    return r == 0 ? 0.0 : r;  // never "-0.0"
}

ordered_json Vector(engine::Vector3 v) { return ordered_json::array({Rounded(v.x), Rounded(v.y), Rounded(v.z)}); }

ordered_json Box(const LevelBox& box) {
    ordered_json j{{"center", Vector(box.center)}, {"size", Vector(box.size)}, {"yaw", Rounded(box.yaw)}};
    if (!box.kind.empty()) j["kind"] = box.kind;
    return j;
}

// Starts from an explicit array, since a default json value is null and an empty list would be
// written as null instead of [].
ordered_json Boxes(const std::vector<LevelBox>& boxes) {
    ordered_json j = ordered_json::array();
    for (const LevelBox& box : boxes) j.push_back(Box(box));
    return j;
}

ordered_json Platforms(const std::vector<LevelPlatform>& platforms) {
    ordered_json j = ordered_json::array();
    for (const LevelPlatform& p : platforms)
        j.push_back({{"name", p.name},
                     {"kind", p.kind},
                     {"box", Box(p.box)},
                     {"endOffset", Vector(p.endOffset)},
                     {"endYaw", Rounded(p.endYaw)},
                     {"seconds", Rounded(p.seconds)},
                     {"pitch", Rounded(p.pitch)}});
    return j;
}

ordered_json Triggers(const std::vector<LevelTrigger>& triggers) {
    ordered_json j = ordered_json::array();
    for (const LevelTrigger& t : triggers)
        j.push_back({{"box", Box(t.box)},
                     {"trigger", t.trigger},
                     {"platform", t.platform},
                     {"blocker", t.blocker},
                     {"blocker1", t.blocker1}});
    return j;
}

ordered_json Blockers(const std::vector<LevelBlocker>& blockers) {
    ordered_json j = ordered_json::array();
    for (const LevelBlocker& b : blockers) j.push_back({{"name", b.name}, {"box", Box(b.box)}, {"active", b.active}});
    return j;
}

// Four bare numbers in braces make a JSON array, not an object as with name and value pairs. Their
// order, x, y, z and heading, is all that tells them apart when read back.
ordered_json Route(const std::vector<RoutePoint>& route) {
    ordered_json j = ordered_json::array();
    for (const RoutePoint& p : route)
        j.push_back({Rounded(p.position.x), Rounded(p.position.y), Rounded(p.position.z), Rounded(p.heading)});
    return j;
}

ordered_json Level(const ParkingLevel& level) {
    return {{"index", level.index},
            {"name", level.name},
            {"reward", level.reward},
            {"reverseTutorial", level.reverseTutorial},
            {"start", Vector(level.start)},
            {"startYaw", Rounded(level.startYaw)},
            {"finish", Box(level.finish)},
            {"bay", Box(level.bay)},
            {"hurdles", Boxes(level.hurdles)},
            {"walls", Boxes(level.walls)},
            {"blockers", Blockers(level.blockers)},
            {"platforms", Platforms(level.platforms)},
            {"triggers", Triggers(level.triggers)},
            {"route", Route(level.route)}};
}

}  // namespace

std::string ParkingLevelWriter::ToJson(const std::vector<ParkingLevel>& levels) {
    std::string text = "{\n\"levels\": [\n";
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // Without an indent dump() puts the whole level on one line, and line breaks inside
        // strings come out escaped.
        text += Level(levels[i]).dump();
        // JSON allows no comma after the last entry.
        text += i + 1 < levels.size() ? ",\n" : "\n";
    }
    return text + "]\n}\n";
}

}  // namespace parking
