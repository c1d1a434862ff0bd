/*
 * Publishes three GamePlay_Manager flags by name, each through a callback that reads the current
 * value when asked.
 */
#include "parking/ParkingInspectables.h"

#include "engine/core/Inspector.h"
#include "parking/GamePlay_Manager.h"

namespace parking {
namespace {

// Instance is looked up on each read, not at registration, so the manager may come and go; without
// one the result is a default InspectValue.
auto Flag(bool GamePlay_Manager::*field) {
    return [field] {
        const auto& manager = GamePlay_Manager::Instance;
        return manager ? engine::InspectValue{(*manager).*field} : engine::InspectValue{};
    };
}

}  // namespace

void RegisterParkingInspectables() {
    auto& inspector = engine::Inspector::Get();
    inspector.Register("GamePlay_Manager.isGameFinished", Flag(&GamePlay_Manager::isGameFinished));
    inspector.Register("GamePlay_Manager.oneBtnPressed", Flag(&GamePlay_Manager::oneBtnPressed));
    inspector.Register("GamePlay_Manager.next", Flag(&GamePlay_Manager::next));
}

}  // namespace parking
