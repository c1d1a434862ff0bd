/*
 * Turns the bus JSON into a list of BusSpec values, passing each number through a bounds check on
 * the way in. Load hands Parse to ReadJsonFile; Parse reads the shared presets first, then the
 * buses through ReadBus, whose helpers fill one BusSpec section by section. Later helpers take
 * sizes stored by earlier ones as their limits, so the order of those calls matters. Kept puts a
 * process-wide cache in front of Load for the default file.
 */
#include "engine/vehicle/BusTable.h"

#include <limits>
#include <stdexcept>

#include "engine/core/DataCheck.h"
#include "engine/core/JsonFile.h"
#include "engine/core/KeptFile.h"

namespace engine {
namespace {

using nlohmann::json;
using Check = DataCheck;

constexpr char kRelativeFile[] = "assets/buses.json";
constexpr int kMaxRearAxles = 2;
// The upper limit is simply what BusSpec::price can hold; ReadBus sets the lower one at 0.
constexpr int kMaxPrice = std::numeric_limits<int>::max();
// Generous bounds of a road vehicle; beyond them a bus cannot be driven
// through a level.
constexpr std::size_t kMaxBuses = 100;
constexpr std::size_t kMaxPresets = 16;
constexpr std::size_t kMaxPaints = 16;
constexpr float kMaxLength = 30;         // m
constexpr float kMaxWidth = 4;           // m
constexpr float kMaxHeight = 6;          // m
constexpr float kMaxMass = 100000;       // kg
constexpr float kMaxTorque = 1e6f;       // N m
constexpr float kMaxSpeed = 300;         // km/h
constexpr float kMaxBrakeForce = 1e7f;   // N
constexpr float kMaxSteeringAngle = 80;  // degrees
constexpr float kMaxFuelRate = 1;
constexpr float kMaxWheelRadius = 2;    // m
constexpr float kMaxTandemSpacing = 5;  // m
constexpr float kMaxFriction = 10;
constexpr float kMaxRestLength = 2;  // m
constexpr float kMaxStiffness = 1000;
constexpr float kMaxDamping = 100;
constexpr float kMaxJointAngle = 80;  // degrees

HandlingPreset ReadPreset(const json& entry) {
    HandlingPreset preset;
    preset.name = Check::Field(entry, "name").get<std::string>();
    preset.steerReductionAtMaxSpeed = Check::Float(entry, "steerReductionAtMaxSpeed", 0, 1);
    preset.rollInfluence = Check::Float(entry, "rollInfluence", 0, 1);
    preset.antiRollDamping = Check::Float(entry, "antiRollDamping", 0, kMaxDamping);
    return preset;
}

// Must run before ReadChassis and ReadArticulation: the length and width stored here are their
// upper limits, and until then both are still 0.
void ReadBody(const json& entry, BusSpec& bus) {
    const json& size = Check::Field(entry, "size");
    bus.length = Check::Positive(size, "length", kMaxLength);
    bus.width = Check::Positive(size, "width", kMaxWidth);
    bus.height = Check::Positive(size, "height", kMaxHeight);
    bus.mass = Check::Positive(entry, "mass", kMaxMass);
    // The limit is this bus's own height, read just above, so the centre of mass cannot lie over
    // the roof: on a bus 3.2 m high, 3.5 is out of range.
    bus.centerOfMassHeight = Check::Float(entry, "centerOfMassHeight", 0, bus.height);
}

void ReadDrive(const json& entry, BusSpec& bus) {
    bus.engineTorque = Check::Positive(entry, "engineTorque", kMaxTorque);
    bus.maxSpeed = Check::Positive(entry, "maxSpeed", kMaxSpeed);
    bus.brakeForce = Check::Positive(entry, "brakeForce", kMaxBrakeForce);
    bus.steeringAngle = Check::Positive(entry, "steeringAngle", kMaxSteeringAngle);
    bus.fuelConsumptionRate = Check::Float(entry, "fuelConsumptionRate", 0, kMaxFuelRate);
}

void ReadChassis(const json& entry, BusSpec& bus) {
    // The body's own length and width bound the axle distance and the track: with a length of 12,
    // a wheelbase of 13 is out of range.
    bus.wheelbase = Check::Positive(entry, "wheelbase", bus.length);
    bus.track = Check::Positive(entry, "track", bus.width);
    bus.wheelRadius = Check::Positive(entry, "wheelRadius", kMaxWheelRadius);
    bus.rearAxles = Check::Int(entry, "rearAxles", 1, kMaxRearAxles);
    // Zero is allowed here, unlike the wheelbase and track, because a single rear axle has no
    // spacing.
    bus.tandemSpacing = Check::Float(entry, "tandemSpacing", 0, kMaxTandemSpacing);
    bus.tyreFriction = Check::Positive(entry, "tyreFriction", kMaxFriction);
    const json& suspension = Check::Field(entry, "suspension");
    bus.suspension.restLength = Check::Positive(suspension, "restLength", kMaxRestLength);
    bus.suspension.stiffness = Check::Positive(suspension, "stiffness", kMaxStiffness);
    bus.suspension.dampingRelaxation = Check::Positive(suspension, "dampingRelaxation", kMaxDamping);
    bus.suspension.dampingCompression = Check::Positive(suspension, "dampingCompression", kMaxDamping);
}

// Optional: a rigid bus has no "articulation". The sections must fit the body.
void ReadArticulation(const json& entry, BusSpec& bus) {
    // Returning early leaves the articulation lengths at zero, which is what makes
    // BusSpec::articulated() answer false.
    if (!entry.contains("articulation")) return;
    const json& joint = Check::Field(entry, "articulation");
    auto& a = bus.articulation;
    a.frontOverhang = Check::Positive(joint, "frontOverhang", bus.length);
    a.jointBehindAxle = Check::Positive(joint, "jointBehindAxle", bus.length);
    a.rearAxleBehindJoint = Check::Positive(joint, "rearAxleBehindJoint", bus.length);
    a.maxAngle = Check::Positive(joint, "maxAngle", kMaxJointAngle);
    // The single limits above do not stop the lengths from adding up past the tail, so the sum is
    // checked here. It needs the wheelbase from ReadChassis. With length 18, overhang 2.7,
    // wheelbase 6, joint 2 behind the pivot axle and rear axle 5 behind the joint, the axles and
    // joint fall at 6.3, 0.3, -1.7 and -6.7, inside the tail at -9. A last length of 9 gives -10.7
    // and throws.
    if (bus.rearAxleZ() <= -bus.length / 2)
        throw std::invalid_argument("articulation: the rear axle lies behind the body");
}

void ReadLooks(const json& entry, BusSpec& bus) {
    const json& colors = Check::Field(entry, "colors");
    // at() throws on a missing key and get() on a value that is not a string, so a bus with
    // incomplete colours is never returned half filled.
    bus.bodyColor = colors.at("body").get<std::string>();
    bus.stripeColor = colors.at("stripe").get<std::string>();
    bus.windowColor = colors.at("window").get<std::string>();
    const json& looks = Check::Field(entry, "looks");
    // The list must hold at least one paint and at most kMaxPaints.
    for (const json& paint : Check::Items(looks, "paint", 1, kMaxPaints))
        bus.paints.push_back({paint.at("name").get<std::string>(), paint.at("color").get<std::string>()});
    bus.decal = looks.at("decal").get<std::string>();
    bus.wrap = looks.at("wrap").get<std::string>();
}

BusSpec ReadBus(const json& entry) {
    BusSpec bus;
    bus.name = Check::Field(entry, "name").get<std::string>();
    bus.price = Check::Int(entry, "price", 0, kMaxPrice);
    const json& bars = Check::Field(entry, "bars");
    bus.handling = Check::Float(bars, "handling", 0, 1);
    bus.power = Check::Float(bars, "power", 0, 1);
    bus.grip = Check::Float(bars, "grip", 0, 1);
    ReadBody(entry, bus);
    ReadDrive(entry, bus);
    ReadChassis(entry, bus);
    // Comes after ReadBody and ReadChassis because rearAxleZ() combines the length, the wheelbase
    // and the joint's own lengths.
    ReadArticulation(entry, bus);
    ReadLooks(entry, bus);
    return bus;
}

std::vector<BusSpec> Parse(const json& document) {
    const auto presets = Check::Entries(Check::Items(document, "handlingPresets", 1, kMaxPresets), "handling preset",
                                        ReadPreset);
    auto buses = Check::Entries(Check::Items(document, "buses", 1, kMaxBuses), "bus", ReadBus);
    // Presets stand once in the document but are copied into each bus, so a BusSpec can be used
    // without the table it came from.
    for (auto& bus : buses) bus.handlingPresets = presets;
    return buses;
}

}  // namespace

std::vector<BusSpec> BusTable::Load(const std::filesystem::path& file, std::string& error) {
    error.clear();
    // The message is cleared first, so text left from an earlier call cannot pass for a failure of
    // this one. A failed read becomes an empty list, and the caller looks at the error to learn
    // why.
    auto buses = ReadJsonFile<std::vector<BusSpec>>(file, error, Parse);
    return buses ? std::move(*buses) : std::vector<BusSpec>{};
}

std::filesystem::path BusTable::DefaultFile() { return FindDataFile(kRelativeFile); }

std::shared_ptr<const std::vector<BusSpec>> BusTable::Kept(std::string& error) {
    // A function-local static is built on the first call and lives until the program ends, so all
    // callers share one cache. Load is passed as the function that fills it.
    static KeptFile<std::vector<BusSpec>> kept;
    return kept.Get(DefaultFile(), error, Load);
}

}  // namespace engine
