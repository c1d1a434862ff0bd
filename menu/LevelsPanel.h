#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Scrollbar.h"

namespace menu {

// The parking level grid panel. At its first showing it scrolls to the row
// of the current level and draws the grid; every frame it lets exactly the
// open levels and the next one be pressed.
class LevelsPanel : public engine::Component {
public:
    static constexpr int kLevelsPerRow = 10;
    static constexpr int kRows = 10;
    static constexpr std::size_t kScrollEntries = 11;  // the last entry is spare

    static engine::Ref<LevelsPanel> instance;

    std::vector<engine::Ref<engine::Button>> levels;
    engine::Ref<engine::Scrollbar> scrollRect;  // 1 = top
    std::array<float, kScrollEntries> scrollview;

    LevelsPanel();

    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void ScrollToCurrentRow();
};

}  // namespace menu
