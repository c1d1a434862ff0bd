/*
 * Picks one of two modes at start by the device's memory: a repeating check that turns the brake
 * input into lamp state, or signals and brake lamps switched off once with no check scheduled.
 */
#include "driving/Lights_Handler.h"

#include "driving/Gameplay.h"
#include "engine/core/Device.h"
#include "engine/core/GameObject.h"

namespace driving {

void Lights_Handler::Start() {
    if (engine::Device::Get().systemMemorySize() > kLampsAboveMb) {
        InvokeRepeating(
            "FollowBrake", [this] { FollowBrake(); }, kCheckSeconds, kCheckSeconds);
        return;
    }
    if (signal_right) signal_right->SetActive(false);
    if (singal_left) singal_left->SetActive(false);
    SetBrakeLamps(false);
}

void Lights_Handler::FollowBrake() {
    const auto* level = Gameplay::instance.get();
    // Without a level or a player bus the lamps go dark.
    const engine::Vehicle* bus = level ? level->myPlayer.get() : nullptr;
    SetBrakeLamps(bus && bus->brakeInput > kBrakingInput);
}

void Lights_Handler::SetBrakeLamps(bool lit) {
    for (const auto& lamp : brakeLights) {
        if (lamp) lamp->SetActive(lit);
    }
}

}  // namespace driving
