#include "engine/vehicle/BusTable.h"


#include "engine/core/JsonFile.h"

namespace engine {
namespace {

using nlohmann::json;

constexpr char kRelativeFile[] = "assets/buses.json";
constexpr int kMaxRearAxles = 2;

float Number(const json& object, const char* key) { return object.at(key).get<float>(); }

HandlingPreset ReadPreset(const json& entry) {
    HandlingPreset preset;
    preset.name = entry.at("name").get<std::string>();
    preset.steerReductionAtMaxSpeed = Number(entry, "steerReductionAtMaxSpeed");
    preset.rollInfluence = Number(entry, "rollInfluence");
    preset.antiRollDamping = Number(entry, "antiRollDamping");
    return preset;
}

void ReadBody(const json& entry, BusSpec& bus) {
    const json& size = entry.at("size");
    bus.length = Number(size, "length");
    bus.width = Number(size, "width");
    bus.height = Number(size, "height");
    bus.mass = Number(entry, "mass");
    bus.centerOfMassHeight = Number(entry, "centerOfMassHeight");
}

void ReadDrive(const json& entry, BusSpec& bus) {
    bus.engineTorque = Number(entry, "engineTorque");
    bus.maxSpeed = Number(entry, "maxSpeed");
    bus.brakeForce = Number(entry, "brakeForce");
    bus.steeringAngle = Number(entry, "steeringAngle");
    bus.fuelConsumptionRate = Number(entry, "fuelConsumptionRate");
}

void ReadChassis(const json& entry, BusSpec& bus) {
    bus.wheelbase = Number(entry, "wheelbase");
    bus.track = Number(entry, "track");
    bus.wheelRadius = Number(entry, "wheelRadius");
    bus.rearAxles = entry.at("rearAxles").get<int>();
    bus.tandemSpacing = Number(entry, "tandemSpacing");
    bus.tyreFriction = Number(entry, "tyreFriction");
    const json& suspension = entry.at("suspension");
    bus.suspension.restLength = Number(suspension, "restLength");
    bus.suspension.stiffness = Number(suspension, "stiffness");
    bus.suspension.dampingRelaxation = Number(suspension, "dampingRelaxation");
    bus.suspension.dampingCompression = Number(suspension, "dampingCompression");
}

void ReadLooks(const json& entry, BusSpec& bus) {
    const json& colors = entry.at("colors");
    bus.bodyColor = colors.at("body").get<std::string>();
    bus.stripeColor = colors.at("stripe").get<std::string>();
    bus.windowColor = colors.at("window").get<std::string>();
    const json& looks = entry.at("looks");
    for (const json& paint : looks.at("paint"))
        bus.paints.push_back({paint.at("name").get<std::string>(), paint.at("color").get<std::string>()});
    bus.decal = looks.at("decal").get<std::string>();
    bus.wrap = looks.at("wrap").get<std::string>();
}

BusSpec ReadBus(const json& entry) {
    BusSpec bus;
    bus.name = entry.at("name").get<std::string>();
    bus.price = entry.at("price").get<int>();
    const json& bars = entry.at("bars");
    bus.handling = Number(bars, "handling");
    bus.power = Number(bars, "power");
    bus.grip = Number(bars, "grip");
    ReadBody(entry, bus);
    ReadDrive(entry, bus);
    ReadChassis(entry, bus);
    ReadLooks(entry, bus);
    return bus;
}

// Empty when the bus can be built; otherwise what is wrong with it.
std::string Problem(const BusSpec& bus) {
    if (bus.mass <= 0 || bus.length <= 0 || bus.wheelRadius <= 0) return bus.name + ": non-positive size or mass";
    if (bus.rearAxles < 1 || bus.rearAxles > kMaxRearAxles) return bus.name + ": rearAxles must be 1 or 2";
    if (bus.wheelbase <= 0 || bus.track <= 0) return bus.name + ": non-positive wheelbase or track";
    return {};
}

std::vector<BusSpec> Parse(const json& document, std::string& error) {
    std::vector<HandlingPreset> presets;
    for (const json& entry : document.at("handlingPresets")) presets.push_back(ReadPreset(entry));
    if (presets.empty()) {
        error = "no handling presets";
        return {};
    }
    std::vector<BusSpec> buses;
    for (const json& entry : document.at("buses")) {
        BusSpec bus = ReadBus(entry);
        error = Problem(bus);
        if (!error.empty()) return {};
        bus.handlingPresets = presets;
        buses.push_back(std::move(bus));
    }
    if (buses.empty()) error = "no buses";
    return buses;
}

}  // namespace

std::vector<BusSpec> BusTable::Load(const std::filesystem::path& file, std::string& error) {
    error.clear();
    std::string problem;
    auto buses = ReadJsonFile<std::vector<BusSpec>>(file, error, [&](const json& document) { return Parse(document, problem); });
    if (!buses) return {};
    if (!problem.empty()) {
        error = file.string() + ": " + problem;
        return {};
    }
    return std::move(*buses);
}

std::filesystem::path BusTable::DefaultFile() { return FindDataFile(kRelativeFile); }

}  // namespace engine
