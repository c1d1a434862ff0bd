/*
 * Assembles a complete bus in a scene from a BusSpec: body and colliders, the rear section if it
 * is articulated, wheels, visuals and sounds. Vehicle is the hub: once configured it supplies the
 * wheel count and positions, and it receives the rear section, wheel objects and audio sources
 * made here. That makes the order of the steps in Build matter.
 */
#include "engine/vehicle/BusFactory.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/vehicle/BusModel.h"
#include "engine/vehicle/DrivingInput.h"
#include "engine/vehicle/Vehicle.h"

namespace engine {
namespace {

constexpr float kEngineLoopSeconds = 2.0f;
constexpr float kBeepLoopSeconds = 1.0f;
constexpr float kGearShiftSeconds = 0.4f;

// One sound: the Vehicle member that will refer to its source, the child object's name, the clip's
// name and its length in seconds. The pointer to member lets a single loop fill all the fields.
struct SoundSlot {
    Ref<AudioSource> Vehicle::*field;
    const char* name;
    const char* clip;
    float length;
    bool loop;
};

// Only the gear shift plays once; the others loop. A new Vehicle sound needs just a row here.
constexpr SoundSlot kSounds[] = {
    {&Vehicle::engineSoundIdle, "engineSoundIdle", "bus_engine_idle", kEngineLoopSeconds, true},
    {&Vehicle::engineSoundLowOn, "engineSoundLowOn", "bus_engine_low_on", kEngineLoopSeconds, true},
    {&Vehicle::engineSoundLowOff, "engineSoundLowOff", "bus_engine_low_off", kEngineLoopSeconds, true},
    {&Vehicle::engineSoundMedOn, "engineSoundMedOn", "bus_engine_med_on", kEngineLoopSeconds, true},
    {&Vehicle::engineSoundMedOff, "engineSoundMedOff", "bus_engine_med_off", kEngineLoopSeconds, true},
    {&Vehicle::engineSoundHighOn, "engineSoundHighOn", "bus_engine_high_on", kEngineLoopSeconds, true},
    {&Vehicle::engineSoundHighOff, "engineSoundHighOff", "bus_engine_high_off", kEngineLoopSeconds, true},
    {&Vehicle::reversingSound, "reversingSound", "bus_reverse_beep", kBeepLoopSeconds, true},
    {&Vehicle::gearShiftingSound, "gearShiftingSound", "bus_gear_shift", kGearShiftSeconds, false},
};

std::string WheelName(const Vehicle& vehicle, int wheel) {
    const Vector3 at = vehicle.wheelLocalPosition(wheel);
    // Wheels are numbered two to an axle: 0 and 1 on axle 0, 2 and 3 on axle 1. The side comes
    // from the sign of x, not from the number, so a rear wheel 4 with negative x becomes
    // "RearLeftWheel2".
    const int axle = wheel / 2;
    std::string name = vehicle.wheelIsFront(wheel) ? "Front" : "Rear";
    name += at.x < 0 ? "LeftWheel" : "RightWheel";
    // The second rear axle of a tandem bus.
    if (axle > 1) name += std::to_string(axle);
    return name;
}

// The body sits on the axles; the wheels are rays, not shapes. An
// articulated bus's box ends at the joint, where its rear section's begins,
// and its weight rides between the front section's axles: the rear section's
// axle only follows.
void AddBody(GameObject& bus, const BusSpec& model) {
    auto& body = bus.AddComponent<Rigidbody>();
    body.SetMass(model.mass);
    const float balance = model.articulated() ? (model.frontAxleZ() + model.pivotAxleZ()) / 2 : 0;
    body.SetCenterOfMass({0, model.centerOfMassHeight, balance});
    // The box starts at wheel-radius height, not at the ground. With height 3 and radius 0.5 it is
    // 2.5 tall and centred at 1.75, so it spans 0.5 to 3.
    const float bodyHeight = model.height - model.wheelRadius;
    // The origin is at the middle of the full length. For an articulated bus 18 long with its
    // joint at -3, the box runs from -3 to 9: 12 long, centred at z = 3.
    const float rear = model.articulated() ? model.jointZ() : -model.length / 2;
    const float front = model.length / 2;
    auto& box = bus.AddComponent<BoxCollider>();
    box.SetSize({model.width, bodyHeight, front - rear});
    box.SetCenter({0, model.wheelRadius + bodyHeight / 2, (front + rear) / 2});
}

// Its collider is a part of the bus's body that turns about the joint. It
// is not tagged as the player: pads and rule zones see the bus by its front,
// once, as they see a rigid bus.
GameObject* AddRearSection(Scene& scene, GameObject& bus, const BusSpec& model) {
    if (!model.articulated()) return nullptr;
    GameObject& section = scene.CreateObject(BusFactory::kRearSectionName, &bus);
    // Placing the section's origin at the joint makes a turn of its transform a turn about the
    // joint.
    section.transform().SetLocalPosition({0, 0, model.jointZ()});
    const float bodyHeight = model.height - model.wheelRadius;
    // From the joint back to the tail at -length / 2. Joint -3 and length 18 give 6, and the box
    // centre is negative because the section extends backwards from its origin.
    const float length = model.jointZ() + model.length / 2;
    auto& box = section.AddComponent<BoxCollider>();
    box.SetSize({model.width, bodyHeight, length});
    box.SetCenter({0, model.wheelRadius + bodyHeight / 2, -length / 2});
    return &section;
}

// Needs a configured vehicle, since the count, names and positions come from it. Objects are added
// in wheel order, so a place in the list is the wheel's number.
void AddWheels(Scene& scene, GameObject& bus, Vehicle& vehicle) {
    std::vector<Ref<GameObject>> wheels;
    for (int i = 0; i < vehicle.wheelCount(); ++i) {
        GameObject& wheel = scene.CreateObject(WheelName(vehicle, i), &bus);
        wheel.transform().SetLocalPosition(vehicle.wheelLocalPosition(i));
        wheels.emplace_back(&wheel);
    }
    vehicle.SetWheelObjects(std::move(wheels));
}

void AddSounds(Scene& scene, GameObject& bus, Vehicle& vehicle) {
    for (const SoundSlot& slot : kSounds) {
        auto& source = scene.CreateObject(slot.name, &bus).AddComponent<AudioSource>();
        source.clip = AudioClip::Named(slot.clip, slot.length);
        source.loop = slot.loop;
        // Member access binds tighter than .*, so this reads as vehicle.*(slot.field) and sets the
        // field the row names.
        vehicle.*slot.field = &source;
    }
}

}  // namespace

GameObject& BusFactory::Build(Scene& scene, const BusSpec& model, GameObject* parent) {
    return scene.Spawn(kObjectName, parent, [&](GameObject& bus) {
        bus.tag = kPlayerTag;
        AddBody(bus, model);
        // Null for a rigid bus, and passed on as null to SetRearSection and Dress.
        GameObject* rearSection = AddRearSection(scene, bus, model);
        auto& vehicle = bus.AddComponent<Vehicle>();
        // Must come before AddWheels, which asks the vehicle for its wheels.
        vehicle.Configure(model);
        vehicle.SetRearSection(rearSection);
        bus.AddComponent<DrivingInput>();
        AddWheels(scene, bus, vehicle);
        std::vector<GameObject*> wheels;
        // Reads back the objects AddWheels has just handed over, in the same order, for Dress to
        // use.
        for (int i = 0; i < vehicle.wheelCount(); ++i) wheels.push_back(vehicle.wheelObject(i));
        BusModel::Dress(scene, bus, model, wheels, rearSection);
        AddSounds(scene, bus, vehicle);
    });
}

}  // namespace engine
