/*
 * Equips a bus for driving: each behaviour is added, then given the objects it switches. A lamp
 * part is looked up by name and gets a dark, glowing child, so lighting it later is just a matter
 * of activating that child. A model may lack a part, in which case the matching reference stays
 * null.
 */
#include "driving/BusBehaviours.h"

#include "driving/Bus_Controls.h"
#include "driving/LampLight.h"
#include "driving/Lights_Handler.h"
#include "driving/headLights.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/vehicle/BusModel.h"

namespace driving {
namespace {

constexpr engine::Color kBrakeGlow{1, 0.45f, 0.35f, 1};  // hotter than the red it lights
constexpr engine::Color kIndicatorGlow{1, 0.55f, 0.05f, 1};

// The light object under a lamp part, dark to begin with; null on a bus
// model without that part.
engine::GameObject* Lit(engine::Scene& scene, engine::GameObject& bus, const char* part, engine::Color glow) {
    engine::GameObject* lamp = engine::BusModel::FindPart(bus, part);
    if (!lamp) return nullptr;
    auto& lit = scene.CreateObject(BusBehaviours::kLitName, lamp);
    lit.AddComponent<LampLight>().glow = glow;
    // Must match flashOn_ starting false in Bus_Controls: Blink returns early while nothing is
    // indicated, so a lamp lit here would stay lit.
    lit.SetActive(false);
    return &lit;
}

}  // namespace

void BusBehaviours::Add(engine::Scene& scene, engine::GameObject& bus) {
    auto& controls = bus.AddComponent<Bus_Controls>();
    controls.leftLamp = Lit(scene, bus, engine::BusModel::kLeftIndicatorName, kIndicatorGlow);
    controls.rightLamp = Lit(scene, bus, engine::BusModel::kRightIndicatorName, kIndicatorGlow);
    controls.tick = &scene.CreateObject("IndicatorTick", &bus).AddComponent<engine::AudioSource>();
    controls.tickClip = engine::AudioClip::Named("indicator_tick", kTickSeconds);
    auto& lights = bus.AddComponent<Lights_Handler>();
    // A missing part adds no entry, so no null goes into the list here.
    if (auto* brake = Lit(scene, bus, engine::BusModel::kBrakeLampsName, kBrakeGlow))
        lights.brakeLights.emplace_back(brake);
    // These are the lamp parts themselves, not the Lit children given to the controls.
    lights.singal_left = bus.Find(engine::BusModel::kLeftIndicatorName);
    lights.signal_right = bus.Find(engine::BusModel::kRightIndicatorName);
    bus.AddComponent<headLights>();
}

}  // namespace driving
