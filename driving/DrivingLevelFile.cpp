#include "driving/DrivingLevelFile.h"

#include "driving/JsonRounding.h"
#include "engine/core/JsonFile.h"
#include "engine/core/KeptFile.h"

namespace driving {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;
using R = JsonRounding;

constexpr char kRelativeFile[] = "assets/driving/levels.json";
constexpr std::size_t kStepFields = 5;

ordered_json Level(const DrivingLevel& level) {
    ordered_json points = ordered_json::array();
    for (const LevelPoint& p : level.points)
        points.push_back({{"kind", PointKindName(p.kind)}, {"position", R::Vector(p.position)},
                          {"heading", R::Round(p.heading)}, {"stop", p.stop}});
    ordered_json route = ordered_json::array();
    for (const RouteStep& s : level.route)
        route.push_back({R::Round(s.position.x), R::Round(s.position.y), R::Round(s.position.z), R::Round(s.speedKmh),
                         s.point});
    return {{"index", level.index},       {"name", level.name},          {"reward", level.reward},
            {"start", R::Vector(level.start)}, {"startYaw", R::Round(level.startYaw)},
            {"length", R::Round(level.length)}, {"points", points},       {"route", route}};
}

LevelPoint ReadPoint(const json& j) {
    LevelPoint point;
    if (!PointKindFromName(j.at("kind").get<std::string>(), point.kind))
        throw std::invalid_argument("unknown route point kind " + j.at("kind").get<std::string>());
    point.position = R::ReadVector(j.at("position"));
    point.heading = j.at("heading").get<float>();
    point.stop = j.at("stop").get<int>();
    return point;
}

RouteStep ReadStep(const json& j) {
    if (j.size() != kStepFields) throw std::invalid_argument("a route step needs x, y, z, speed and point");
    return {{j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>()}, j.at(3).get<float>(), j.at(4).get<int>()};
}

DrivingLevel ReadLevel(const json& j) {
    DrivingLevel level;
    level.index = j.at("index").get<int>();
    level.name = j.at("name").get<std::string>();
    level.reward = j.at("reward").get<int>();
    level.start = R::ReadVector(j.at("start"));
    level.startYaw = j.at("startYaw").get<float>();
    level.length = j.at("length").get<float>();
    for (const json& p : j.at("points")) level.points.push_back(ReadPoint(p));
    for (const json& s : j.at("route")) level.route.push_back(ReadStep(s));
    return level;
}

}  // namespace

std::string DrivingLevelFile::ToJson(const std::vector<DrivingLevel>& levels) {
    std::string text = "{\n\"levels\": [\n";
    for (std::size_t i = 0; i < levels.size(); ++i) {
        text += Level(levels[i]).dump();
        text += i + 1 < levels.size() ? ",\n" : "\n";
    }
    return text + "]\n}\n";
}

std::vector<DrivingLevel> DrivingLevelFile::Load(const std::filesystem::path& file, std::string& error) {
    error.clear();
    auto levels = engine::ReadJsonFile<std::vector<DrivingLevel>>(file, error, [](const json& document) {
        std::vector<DrivingLevel> read;
        for (const json& entry : document.at("levels")) read.push_back(ReadLevel(entry));
        return read;
    });
    if (!levels) return {};
    if (levels->empty()) error = file.string() + ": no levels";
    return std::move(*levels);
}

std::filesystem::path DrivingLevelFile::DefaultFile() { return engine::FindDataFile(kRelativeFile); }

std::shared_ptr<const std::vector<DrivingLevel>> DrivingLevelFile::Kept(std::string& error) {
    static engine::KeptFile<std::vector<DrivingLevel>> kept;
    return kept.Get(DefaultFile(), error, Load);
}

}  // namespace driving
