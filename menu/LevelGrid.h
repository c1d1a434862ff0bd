#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace menu {

// How a level grid shows progress L: levels 0..L are open, L is the current
// one, L + 1 is the next (openable by a rewarded ad), the rest are locked.
// A level button's children by index: 0 open mark, 2 shown on every level
// that is not locked, 3 the ad badge of the next level, 4 the lock mark.
// Indices past either end of the grid are skipped, so a stored progress
// beyond the grid shows it fully open and a negative one fully locked.
class LevelGrid {
public:
    using Buttons = std::vector<engine::Ref<engine::Button>>;
    using Highlights = std::vector<engine::Ref<engine::GameObject>>;
    using Frames = std::vector<std::string>;

    static constexpr int kOpenMark = 0;
    static constexpr int kUnlockedMark = 2;
    static constexpr int kAdBadge = 3;
    static constexpr int kLockMark = 4;
    static constexpr int kOpenFrame = 0;
    static constexpr int kNextFrame = 1;
    static constexpr int kLockedFrame = 3;

    static void Redraw(const Buttons& buttons, const Highlights& highlights, const Frames& frames, int progress);
    // After a rewarded unlock: the new current level loses its badge, the former one its highlight.
    static void ClearBadge(const Buttons& buttons, const Highlights& highlights, int progress);
    static void SetAllPressable(const Buttons& buttons, bool pressable);
    // Exactly the open levels and the next one can be pressed.
    static void PressOpenLevels(const Buttons& buttons, int progress);
    static bool Contains(const Buttons& buttons, int index) {
        return index >= 0 && index < static_cast<int>(buttons.size());
    }

private:
    static void DrawOpenLevels(const Buttons& buttons, const Frames& frames, int progress);
    static void DrawNextLevel(engine::Button& button, const Frames& frames);
    static void DrawLockedOrUnlocked(const Buttons& buttons, const Frames& frames, int progress);
    static void EnableAnimator(engine::Button& button, bool enabled);
};

}  // namespace menu
