/*
 * When started outside driving mode, calls the coin template once for each spot that is still set;
 * without a template it does nothing.
 */
#include "driving/CoinGeneration.h"

#include "engine/core/Transform.h"
#include "menu/MenuManager.h"

namespace driving {

void CoinGeneration::Start() {
    if (menu::MenuManager::DrivingMode || !coin) return;
    for (const auto& point : coin_points) {
        if (point) coin(point->position());
    }
}

}  // namespace driving
