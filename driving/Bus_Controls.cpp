#include "driving/Bus_Controls.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/vehicle/Vehicle.h"

namespace driving {
namespace {

void Show(const engine::Ref<engine::GameObject>& lamp, bool lit) {
    if (lamp) lamp->SetActive(lit);
}

}  // namespace

void Bus_Controls::Awake() { StartRoutine(FuelRate()); }

void Bus_Controls::Start() {
    InvokeRepeating(
        "Blink", [this] { Blink(); }, kBlinkSeconds, kBlinkSeconds);
}

engine::Routine Bus_Controls::FuelRate() {
    for (;;) {
        co_await engine::WaitSeconds{kFuelCheckSeconds};
        auto* bus = engine::Vehicle::ActivePlayer();
        if (bus && bus->speed() > kFuelFromKmh) bus->fuelConsumptionRate = bus->speed() / kKmhPerFuelUnit;
    }
}

// Lit sides flash on and off together; switched off, a lamp goes dark at
// the next half-flash.
void Bus_Controls::Blink() {
    const bool indicating = IsLeft || IsRight;
    if (!indicating && !flashOn_) return;
    flashOn_ = indicating && !flashOn_;
    Show(leftLamp, flashOn_ && IsLeft);
    Show(rightLamp, flashOn_ && IsRight);
    if (indicating && tick && tickClip) tick->PlayOneShot(tickClip);
}

// One side's button turns that side on (or off when it alone is on); from
// the hazards, each side's button leaves only that side on.
void Bus_Controls::LeftIndecator() {
    IsLeft = !IsLeft || IsRight;
    IsRight = false;
}

void Bus_Controls::RightIndecator() {
    IsRight = !IsRight || IsLeft;
    IsLeft = false;
}

void Bus_Controls::HazardLights() {
    const bool hazards = IsLeft && IsRight;
    IsLeft = IsRight = !hazards;
}

}  // namespace driving
