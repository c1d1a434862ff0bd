#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace parking {

// The level-skip caption of a failure panel: on activation it shows the
// number of the level played and of the one a skip would open.
class LevelSkipper : public engine::Component {
public:
    engine::Ref<engine::Text> current_level_no;
    engine::Ref<engine::Text> next_level_no;
    int mode_no = 0;
    int next_no = 0;
    int curent_no = 0;

    void OnEnable() override;
};

}  // namespace parking
