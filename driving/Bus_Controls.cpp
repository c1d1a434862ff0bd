#include "driving/Bus_Controls.h"

#include "engine/vehicle/Vehicle.h"

namespace driving {

void Bus_Controls::Awake() { StartRoutine(FuelRate()); }

engine::Routine Bus_Controls::FuelRate() {
    for (;;) {
        co_await engine::WaitSeconds{kFuelCheckSeconds};
        auto* bus = engine::Vehicle::ActivePlayer();
        if (bus && bus->speed() > kFuelFromKmh) bus->fuelConsumptionRate = bus->speed() / kKmhPerFuelUnit;
    }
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
