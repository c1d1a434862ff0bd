/*
 * Turns a CityMap into JSON text and back. The writers and the readers spell the same keys
 * separately, so a key added or renamed on one side has to change on the other. Reading takes the
 * plain measures first, then the junctions, then the roads and only later what points at them,
 * because an index is checked against the size of a list already read. Load and Kept both run the
 * same reader, the latter through a store shared by its callers.
 */
#include "driving/CityFile.h"

#include <fmt/format.h>

#include <stdexcept>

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

// Relative, because DefaultFile passes it to engine::FindDataFile to get the path that is opened.
constexpr char kRelativeFile[] = "assets/driving/city.json";
// Bounds no city comes near: past them it cannot be built quickly or driven.
constexpr std::size_t kMaxEntries = 10000;  // per list
constexpr float kMaxWidth = 50;             // m: a lane, a pavement, a stop line
constexpr float kMaxKerbHeight = 1;         // m
constexpr float kMaxSpeedKmh = 200;

// Buildings and props share this form. ordered_json keeps the keys in the order written here,
// where plain json would sort them by name and so change the file's lines.
ordered_json Box(const CityBox& box) {
    return {{"center", R::Vector(box.center)},
            {"size", R::Vector(box.size)},
            {"yaw", R::Round(box.yaw)},
            {"kind", box.kind}};
}

engine::Vector3 Position(const json& object, const char* key) { return R::ReadVector(Check::Field(object, key)); }
engine::Vector3 Size(const json& object) { return R::ReadSize(Check::Field(object, "size")); }

// The result type follows what read returns, so one helper fills lists of boxes, of positions and
// of flags. A list may hold from fewest up to kMaxEntries entries, and fewest is 0 where an empty
// list makes sense.
template <class Read>
auto List(const json& object, const char* key, std::size_t fewest, const char* kind, Read read) {
    return Check::Entries(Check::Items(object, key, fewest, kMaxEntries), kind, read);
}

CityBox ReadBox(const json& j) {
    // Filled by position, so these four must stay in the order in which CityBox declares its
    // fields.
    return {Position(j, "center"), Size(j), R::ReadHeading(j, "yaw"), Check::Field(j, "kind").get<std::string>()};
}

ordered_json Vectors(const std::vector<engine::Vector3>& points) {
    ordered_json j = ordered_json::array();
    for (const auto& p : points) j.push_back(R::Vector(p));
    return j;
}

std::vector<engine::Vector3> ReadVectors(const json& object, const char* key, std::size_t fewest) {
    return List(object, key, fewest, "position", R::ReadVector);
}

// Appends one named list to an object still open in text. dump() without an indent puts an entry
// on a single line, so two roads come out as [0,1], and [1,2] on lines of their own. An empty list
// leaves just its opening and closing lines.
template <class T, class Write>
void Lines(std::string& text, const char* name, const std::vector<T>& items, Write write, bool last = false) {
    text += fmt::format("\"{}\": [\n", name);
    for (std::size_t i = 0; i < items.size(); ++i) {
        text += write(items[i]).dump();
        // JSON allows no comma after the final entry: of three items, those at 0 and 1 get one and
        // the item at 2 does not.
        text += i + 1 < items.size() ? ",\n" : "\n";
    }
    text += last ? "]\n" : "],\n";
}

ordered_json Block(const CityBlock& block) {
    ordered_json buildings = ordered_json::array();
    for (const auto& b : block.buildings) buildings.push_back(Box(b));
    ordered_json props = ordered_json::array();
    for (const auto& p : block.props) props.push_back(Box(p));
    return {{"min", R::Vector(block.min)}, {"max", R::Vector(block.max)},
            {"park", block.park},          {"cornerRadius", R::Round(block.cornerRadius)},
            {"buildings", buildings},      {"props", props}};
}

// A corner radius of 0 is accepted, for slabs with square corners. Both box lists may be empty, as
// a verge has no buildings and a park has none either.
CityBlock ReadBlock(const json& j) {
    CityBlock block;
    block.min = Position(j, "min");
    block.max = Position(j, "max");
    block.park = Check::Field(j, "park").get<bool>();
    block.cornerRadius = Check::Float(j, "cornerRadius", 0, R::kMaxSize);
    block.buildings = List(j, "buildings", 0, "building", ReadBox);
    block.props = List(j, "props", 0, "prop", ReadBox);
    return block;
}

ordered_json Stop(const BusStop& s) {
    return {{"index", s.index},
            {"road", s.road},
            {"position", R::Vector(s.position)},
            {"heading", R::Round(s.heading)},
            {"shelter", R::Vector(s.shelter)},
            {"door", R::Vector(s.door)},
            {"waiting", Vectors(s.waiting)},
            {"walkAway", Vectors(s.walkAway)}};
}

// What the city's lists point at: junctions by index, roads by index.
struct Counts {
    int junctions = 0;
    int roads = 0;
};

// A stop is known to the levels by its place in the list.
BusStop ReadStop(const json& j, int position, int roads) {
    // Both ends of the range are the entry's own place, so the third stop in the file must say 2.
    // The road may be 0 to roads - 1, and both point lists need at least one entry.
    return {Check::Int(j, "index", position, position),
            Check::Int(j, "road", 0, roads - 1),
            Position(j, "position"),
            R::ReadHeading(j, "heading"),
            Position(j, "shelter"),
            Position(j, "door"),
            ReadVectors(j, "waiting", 1),
            ReadVectors(j, "walkAway", 1)};
}

CityRoad ReadRoad(const json& r, int junctions) {
    // The shape is checked before r[0] and r[1] are touched, since indexing a const JSON array
    // beyond its end is undefined.
    if (!r.is_array() || r.size() != 2) throw std::invalid_argument("a road must be a list of two junctions");
    const CityRoad road{Check::WholeNumber(r[0], "a road's first junction", 0, junctions - 1),
                        Check::WholeNumber(r[1], "a road's second junction", 0, junctions - 1)};
    // [3, 3] passes both range checks above, but such a road has no length and so no direction to
    // drive in.
    if (road.from == road.to) throw std::invalid_argument("a road must join two junctions");
    return road;
}

// The counts must come from lists already read. Posts and stop lines name a junction and stops
// name a road, while speed zones and crossings stand by their position alone.
void ReadLanes(const json& j, CityMap& city, Counts counts) {
    city.signalPosts = List(j, "signalPosts", 0, "signal post", [&](const json& p) {
        return SignalPost{Check::Int(p, "junction", 0, counts.junctions - 1), Position(p, "position"),
                          R::ReadHeading(p, "heading")};
    });
    city.stopLines = List(j, "stopLines", 0, "stop line", [&](const json& s) {
        return StopLine{Check::Int(s, "junction", 0, counts.junctions - 1), Position(s, "center"),
                        R::ReadHeading(s, "heading"), Check::Positive(s, "width", kMaxWidth),
                        Check::Field(s, "signal").get<bool>()};
    });
    city.speedZones = List(j, "speedZones", 0, "speed zone", [](const json& z) {
        return SpeedZone{Position(z, "center"), Size(z), R::ReadHeading(z, "heading"),
                         Check::Positive(z, "limitKmh", kMaxSpeedKmh)};
    });
    city.crossings = List(j, "crossings", 0, "crossing", [](const json& c) {
        return Crossing{Position(c, "center"), Size(c), R::ReadHeading(c, "yaw")};
    });
    // Counts along with List, so it relies on the reader being called once per entry, in file
    // order.
    int position = 0;
    city.stops = List(j, "stops", 0, "stop", [&](const json& s) { return ReadStop(s, position++, counts.roads); });
}

CityMap Read(const json& j) {
    CityMap city;
    city.spacing = Check::Positive(j, "spacing", R::kMaxSize);
    city.laneWidth = Check::Positive(j, "laneWidth", kMaxWidth);
    city.pavementWidth = Check::Positive(j, "pavementWidth", kMaxWidth);
    city.kerbHeight = Check::Positive(j, "kerbHeight", kMaxKerbHeight);
    city.cornerRadius = Check::Float(j, "cornerRadius", 0, R::kMaxSize);
    city.boundsMin = Position(j, "boundsMin");
    city.boundsMax = Position(j, "boundsMax");
    city.freeDriveStart = Position(j, "freeDriveStart");
    city.freeDriveYaw = R::ReadHeading(j, "freeDriveYaw");
    city.junctions = List(j, "junctions", 1, "junction", [](const json& p) { return Position(p, "position"); });
    // A second pass over the same array: signalled[i] belongs to junctions[i], so the two lists
    // must keep the same length and order.
    city.signalled = List(j, "junctions", 1, "junction",
                          [](const json& p) { return Check::Field(p, "signal").get<bool>(); });
    // Needed before the roads are read: with 4 junctions, a road may name 0 to 3.
    const int junctions = static_cast<int>(city.junctions.size());
    city.roads = List(j, "roads", 1, "road", [&](const json& r) { return ReadRoad(r, junctions); });
    city.blocks = List(j, "blocks", 0, "block", ReadBlock);
    ReadLanes(j, city, {junctions, static_cast<int>(city.roads.size())});
    city.coinSpots = ReadVectors(j, "coinSpots", 0);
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
    // The dumped head is a complete object. Swapping its closing brace for a comma keeps that
    // object open for the lists below, and the return line closes it again.
    text.back() = ',';
    text += "\n";
    // A junction's position and its light flag lie in two parallel lists, so the items written are
    // indices and the writer looks up both halves.
    std::vector<std::size_t> junctions(city.junctions.size());
    for (std::size_t i = 0; i < junctions.size(); ++i) junctions[i] = i;
    Lines(text, "junctions", junctions, [&](std::size_t i) {
        return ordered_json{{"position", R::Vector(city.junctions[i])},
                            {"signal", static_cast<bool>(city.signalled[i])}};
    });
    Lines(text, "roads", city.roads, [](const CityRoad& r) { return ordered_json::array({r.from, r.to}); });
    Lines(text, "blocks", city.blocks, Block);
    Lines(text, "signalPosts", city.signalPosts, [](const SignalPost& p) {
        return ordered_json{
            {"junction", p.junction}, {"position", R::Vector(p.position)}, {"heading", R::Round(p.heading)}};
    });
    Lines(text, "stopLines", city.stopLines, [](const StopLine& s) {
        return ordered_json{{"junction", s.junction},
                            {"center", R::Vector(s.center)},
                            {"heading", R::Round(s.heading)},
                            {"width", R::Round(s.width)},
                            {"signal", s.signal}};
    });
    Lines(text, "speedZones", city.speedZones, [](const SpeedZone& z) {
        return ordered_json{{"center", R::Vector(z.center)},
                            {"size", R::Vector(z.size)},
                            {"heading", R::Round(z.heading)},
                            {"limitKmh", R::Round(z.limitKmh)}};
    });
    Lines(text, "crossings", city.crossings, [](const Crossing& c) {
        return ordered_json{{"center", R::Vector(c.center)}, {"size", R::Vector(c.size)}, {"yaw", R::Round(c.yaw)}};
    });
    Lines(text, "stops", city.stops, Stop);
    // The final list passes true to drop the comma after its bracket. A list added after this one
    // has to take over that flag.
    Lines(
        text, "coinSpots", city.coinSpots, [](engine::Vector3 p) { return R::Vector(p); }, true);
    return text + "}\n";
}

// The error is cleared first, so a message from an earlier call cannot outlast a load that
// succeeds.
std::optional<CityMap> CityFile::Load(const std::filesystem::path& file, std::string& error) {
    error.clear();
    return engine::ReadJsonFile<CityMap>(file, error, Read);
}

std::filesystem::path CityFile::DefaultFile() { return engine::FindDataFile(kRelativeFile); }

// The store is a local static, made at the first call and shared by later ones. The pointer leads
// to an optional, which a caller has to look into before using the city.
std::shared_ptr<const std::optional<CityMap>> CityFile::Kept(std::string& error) {
    static engine::KeptFile<std::optional<CityMap>> kept;
    return kept.Get(DefaultFile(), error, Load);
}

}  // namespace driving
