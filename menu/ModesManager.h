#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace menu {

// The mode panel's progress counters, completed over total for each mode,
// refreshed every time the panel is shown.
class ModesManager : public engine::Component {
public:
    static constexpr int kParkingLevels = 100;
    static constexpr int kPuzzleLevels = 30;

    engine::Ref<engine::Text> parkingModeComplted;
    engine::Ref<engine::Text> parkingModeTotal;
    engine::Ref<engine::Text> drivingModeComplted;
    engine::Ref<engine::Text> drivinggModeTotal;
    engine::Ref<engine::Text> jamModeComplted;
    engine::Ref<engine::Text> jamModeTotal;
    // The stars earned over the puzzle's lots, of three per lot.
    engine::Ref<engine::Text> jamStars;

    void OnEnable() override;

    // In plain decimal ("7/100", as a player counts); a negative count reads "0".
    static std::string Counter(int completed);
};

}  // namespace menu
