#include "driving/CityFile.h"

#include <fmt/format.h>

#include "driving/JsonRounding.h"
#include "engine/core/JsonFile.h"
#include "engine/core/KeptFile.h"

namespace driving {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;
using R = JsonRounding;

constexpr char kRelativeFile[] = "assets/driving/city.json";

ordered_json Box(const CityBox& box) {
    return {{"center", R::Vector(box.center)}, {"size", R::Vector(box.size)}, {"yaw", R::Round(box.yaw)},
            {"kind", box.kind}};
}

CityBox ReadBox(const json& j) {
    return {R::ReadVector(j.at("center")), R::ReadVector(j.at("size")), j.at("yaw").get<float>(),
            j.at("kind").get<std::string>()};
}

ordered_json Vectors(const std::vector<engine::Vector3>& points) {
    ordered_json j = ordered_json::array();
    for (const auto& p : points) j.push_back(R::Vector(p));
    return j;
}

std::vector<engine::Vector3> ReadVectors(const json& j) {
    std::vector<engine::Vector3> points;
    for (const json& p : j) points.push_back(R::ReadVector(p));
    return points;
}

template <class T, class Write>
void Lines(std::string& text, const char* name, const std::vector<T>& items, Write write, bool last = false) {
    text += fmt::format("\"{}\": [\n", name);
    for (std::size_t i = 0; i < items.size(); ++i) {
        text += write(items[i]).dump();
        text += i + 1 < items.size() ? ",\n" : "\n";
    }
    text += last ? "]\n" : "],\n";
}

ordered_json Block(const CityBlock& block) {
    ordered_json buildings = ordered_json::array();
    for (const auto& b : block.buildings) buildings.push_back(Box(b));
    ordered_json props = ordered_json::array();
    for (const auto& p : block.props) props.push_back(Box(p));
    return {{"min", R::Vector(block.min)}, {"max", R::Vector(block.max)}, {"park", block.park},
            {"cornerRadius", R::Round(block.cornerRadius)}, {"buildings", buildings}, {"props", props}};
}

CityBlock ReadBlock(const json& j) {
    CityBlock block;
    block.min = R::ReadVector(j.at("min"));
    block.max = R::ReadVector(j.at("max"));
    block.park = j.at("park").get<bool>();
    block.cornerRadius = j.at("cornerRadius").get<float>();
    for (const json& b : j.at("buildings")) block.buildings.push_back(ReadBox(b));
    for (const json& p : j.at("props")) block.props.push_back(ReadBox(p));
    return block;
}

ordered_json Stop(const BusStop& s) {
    return {{"index", s.index},     {"road", s.road},   {"position", R::Vector(s.position)},
            {"heading", R::Round(s.heading)}, {"shelter", R::Vector(s.shelter)}, {"door", R::Vector(s.door)},
            {"waiting", Vectors(s.waiting)}, {"walkAway", Vectors(s.walkAway)}};
}

BusStop ReadStop(const json& j) {
    return {j.at("index").get<int>(),           j.at("road").get<int>(),
            R::ReadVector(j.at("position")),    j.at("heading").get<float>(),
            R::ReadVector(j.at("shelter")),     R::ReadVector(j.at("door")),
            ReadVectors(j.at("waiting")),       ReadVectors(j.at("walkAway"))};
}

CityMap Read(const json& j) {
    CityMap city;
    city.spacing = j.at("spacing").get<float>();
    city.laneWidth = j.at("laneWidth").get<float>();
    city.pavementWidth = j.at("pavementWidth").get<float>();
    city.kerbHeight = j.at("kerbHeight").get<float>();
    city.cornerRadius = j.at("cornerRadius").get<float>();
    city.boundsMin = R::ReadVector(j.at("boundsMin"));
    city.boundsMax = R::ReadVector(j.at("boundsMax"));
    city.freeDriveStart = R::ReadVector(j.at("freeDriveStart"));
    city.freeDriveYaw = j.at("freeDriveYaw").get<float>();
    for (const json& p : j.at("junctions")) {
        city.junctions.push_back(R::ReadVector(p.at("position")));
        city.signalled.push_back(p.at("signal").get<bool>());
    }
    for (const json& r : j.at("roads")) city.roads.push_back({r.at(0).get<int>(), r.at(1).get<int>()});
    for (const json& b : j.at("blocks")) city.blocks.push_back(ReadBlock(b));
    for (const json& p : j.at("signalPosts"))
        city.signalPosts.push_back({p.at("junction").get<int>(), R::ReadVector(p.at("position")), p.at("heading").get<float>()});
    for (const json& s : j.at("stopLines"))
        city.stopLines.push_back({s.at("junction").get<int>(), R::ReadVector(s.at("center")), s.at("heading").get<float>(),
                                  s.at("width").get<float>(), s.at("signal").get<bool>()});
    for (const json& z : j.at("speedZones"))
        city.speedZones.push_back({R::ReadVector(z.at("center")), R::ReadVector(z.at("size")), z.at("heading").get<float>(),
                                   z.at("limitKmh").get<float>()});
    for (const json& c : j.at("crossings"))
        city.crossings.push_back({R::ReadVector(c.at("center")), R::ReadVector(c.at("size")), c.at("yaw").get<float>()});
    for (const json& s : j.at("stops")) city.stops.push_back(ReadStop(s));
    city.coinSpots = ReadVectors(j.at("coinSpots"));
    if (city.junctions.empty() || city.roads.empty()) throw std::invalid_argument("a city needs junctions and roads");
    return city;
}

}  // namespace

std::string CityFile::ToJson(const CityMap& city) {
    const ordered_json head{{"spacing", R::Round(city.spacing)},
                            {"laneWidth", R::Round(city.laneWidth)},
                            {"pavementWidth", R::Round(city.pavementWidth)},
                            {"kerbHeight", R::Round(city.kerbHeight)},
                            {"cornerRadius", R::Round(city.cornerRadius)},
                            {"boundsMin", R::Vector(city.boundsMin)},
                            {"boundsMax", R::Vector(city.boundsMax)},
                            {"freeDriveStart", R::Vector(city.freeDriveStart)},
                            {"freeDriveYaw", R::Round(city.freeDriveYaw)}};
    std::string text = head.dump();
    text.back() = ',';
    text += "\n";
    std::vector<std::size_t> junctions(city.junctions.size());
    for (std::size_t i = 0; i < junctions.size(); ++i) junctions[i] = i;
    Lines(text, "junctions", junctions, [&](std::size_t i) {
        return ordered_json{{"position", R::Vector(city.junctions[i])}, {"signal", static_cast<bool>(city.signalled[i])}};
    });
    Lines(text, "roads", city.roads, [](const CityRoad& r) { return ordered_json::array({r.from, r.to}); });
    Lines(text, "blocks", city.blocks, Block);
    Lines(text, "signalPosts", city.signalPosts, [](const SignalPost& p) {
        return ordered_json{{"junction", p.junction}, {"position", R::Vector(p.position)}, {"heading", R::Round(p.heading)}};
    });
    Lines(text, "stopLines", city.stopLines, [](const StopLine& s) {
        return ordered_json{{"junction", s.junction}, {"center", R::Vector(s.center)}, {"heading", R::Round(s.heading)},
                            {"width", R::Round(s.width)}, {"signal", s.signal}};
    });
    Lines(text, "speedZones", city.speedZones, [](const SpeedZone& z) {
        return ordered_json{{"center", R::Vector(z.center)}, {"size", R::Vector(z.size)}, {"heading", R::Round(z.heading)},
                            {"limitKmh", R::Round(z.limitKmh)}};
    });
    Lines(text, "crossings", city.crossings, [](const Crossing& c) {
        return ordered_json{{"center", R::Vector(c.center)}, {"size", R::Vector(c.size)}, {"yaw", R::Round(c.yaw)}};
    });
    Lines(text, "stops", city.stops, Stop);
    Lines(text, "coinSpots", city.coinSpots, [](engine::Vector3 p) { return R::Vector(p); }, true);
    return text + "}\n";
}

std::optional<CityMap> CityFile::Load(const std::filesystem::path& file, std::string& error) {
    error.clear();
    return engine::ReadJsonFile<CityMap>(file, error, Read);
}

std::filesystem::path CityFile::DefaultFile() { return engine::FindDataFile(kRelativeFile); }

std::shared_ptr<const std::optional<CityMap>> CityFile::Kept(std::string& error) {
    static engine::KeptFile<std::optional<CityMap>> kept;
    return kept.Get(DefaultFile(), error, Load);
}

}  // namespace driving
