#include "parking/ParkingLevelTable.h"


#include "engine/core/JsonFile.h"

namespace parking {
namespace {

using nlohmann::json;

constexpr char kRelativeFile[] = "assets/parking/levels.json";
constexpr std::size_t kRouteFields = 4;

engine::Vector3 Vector(const json& j) { return {j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>()}; }

LevelBox Box(const json& j) {
    return {Vector(j.at("center")), Vector(j.at("size")), j.at("yaw").get<float>(), j.value("kind", std::string{})};
}

std::vector<LevelBox> Boxes(const json& j) {
    std::vector<LevelBox> boxes;
    for (const json& entry : j) boxes.push_back(Box(entry));
    return boxes;
}

LevelPlatform Platform(const json& j) {
    return {j.at("name").get<std::string>(), j.at("kind").get<std::string>(), Box(j.at("box")),
            Vector(j.at("endOffset")),       j.at("endYaw").get<float>(),     j.at("seconds").get<float>(),
            j.value("pitch", 0.0f)};
}

LevelTrigger Trigger(const json& j) {
    return {Box(j.at("box")), j.at("trigger").get<int>(), j.at("platform").get<std::string>(),
            j.at("blocker").get<std::string>(), j.at("blocker1").get<std::string>()};
}

RoutePoint Point(const json& j) {
    if (j.size() != kRouteFields) throw std::invalid_argument("a route point needs x, y, z and heading");
    return {{j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>()}, j.at(3).get<float>()};
}

ParkingLevel Level(const json& j) {
    ParkingLevel level;
    level.index = j.at("index").get<int>();
    level.name = j.at("name").get<std::string>();
    level.reward = j.at("reward").get<int>();
    level.reverseTutorial = j.at("reverseTutorial").get<bool>();
    level.start = Vector(j.at("start"));
    level.startYaw = j.at("startYaw").get<float>();
    level.finish = Box(j.at("finish"));
    // Older files painted the finish trigger itself as the bay.
    level.bay = j.contains("bay") ? Box(j.at("bay")) : level.finish;
    level.hurdles = Boxes(j.at("hurdles"));
    level.walls = Boxes(j.at("walls"));
    for (const json& b : j.at("blockers"))
        level.blockers.push_back({b.at("name").get<std::string>(), Box(b.at("box")), b.at("active").get<bool>()});
    for (const json& p : j.at("platforms")) level.platforms.push_back(Platform(p));
    for (const json& t : j.at("triggers")) level.triggers.push_back(Trigger(t));
    for (const json& p : j.at("route")) level.route.push_back(Point(p));
    return level;
}

}  // namespace

std::vector<ParkingLevel> ParkingLevelTable::Load(const std::filesystem::path& file, std::string& error) {
    error.clear();
    auto levels = engine::ReadJsonFile<std::vector<ParkingLevel>>(file, error, [](const json& document) {
        std::vector<ParkingLevel> read;
        for (const json& entry : document.at("levels")) read.push_back(Level(entry));
        return read;
    });
    if (!levels) return {};
    if (levels->empty()) error = file.string() + ": no levels";
    return std::move(*levels);
}

std::filesystem::path ParkingLevelTable::DefaultFile() { return engine::FindDataFile(kRelativeFile); }

}  // namespace parking
