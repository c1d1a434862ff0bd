/*
 * Draws a level grid from one progress number and decides which buttons can be pressed. Redraw
 * works in passes: the open levels, then the next one, then the rest. The last pass recognises
 * locked levels by the marks and frames found on the buttons, so it must follow the others. With
 * progress 2 and ten fresh buttons, 0 to 2 are open, 3 is next and 4 to 9 are locked. What was
 * drawn lives on the buttons, not here.
 */
#include "menu/LevelGrid.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace menu {
namespace {

engine::GameObject* Child(const engine::Button& button, int index) {
    const auto& children = button.gameObject().children();
    // Only the upper end is checked, so the index must not be negative.
    return index < static_cast<int>(children.size()) ? children[index] : nullptr;
}

void SetChild(const engine::Button& button, int index, bool active) {
    if (auto* child = Child(button, index)) child->SetActive(active);
}

bool ChildShown(const engine::Button& button, int index) {
    const auto* child = Child(button, index);
    return child && child->activeSelf();
}

const std::string& Frame(const LevelGrid::Frames& frames, int index) {
    static const std::string missing;
    return index < static_cast<int>(frames.size()) ? frames[index] : missing;
}

void SetFrame(const engine::Button& button, const std::string& sprite) {
    if (auto* image = button.gameObject().GetComponent<engine::Image>()) image->sprite = sprite;
}

const std::string& FrameOf(const engine::Button& button) {
    static const std::string none;
    const auto* image = button.gameObject().GetComponent<engine::Image>();
    return image ? image->sprite : none;
}

int LastIndex(const LevelGrid::Buttons& buttons) { return static_cast<int>(buttons.size()) - 1; }

// The next level's button, if the grid has one; written so that no stored
// value can overflow.
engine::Button* NextButton(const LevelGrid::Buttons& buttons, int progress) {
    // Progress -1 gives button 0 and -2 gives none. The last index gives none too, and the test
    // runs before the addition, so the largest int never has 1 added.
    if (progress < -1 || progress >= LastIndex(buttons)) return nullptr;
    return buttons[progress + 1].get();
}

}  // namespace

void LevelGrid::Redraw(const Buttons& buttons, const Highlights& highlights, const Frames& frames, int progress) {
    // All animators stop first, so one started by an earlier draw does not keep running when
    // progress moves on.
    for (const auto& button : buttons) EnableAnimator(*button, false);
    DrawOpenLevels(buttons, frames, progress);
    if (progress >= 0 && progress < static_cast<int>(highlights.size())) highlights[progress]->SetActive(true);
    auto* next = NextButton(buttons, progress);
    if (next) DrawNextLevel(*next, frames);
    if (Contains(buttons, progress)) EnableAnimator(*buttons[progress], true);
    if (next) EnableAnimator(*next, true);
    DrawLockedOrUnlocked(buttons, frames, progress);
}

void LevelGrid::DrawOpenLevels(const Buttons& buttons, const Frames& frames, int progress) {
    const int lastOpen = std::min(progress, LastIndex(buttons));
    for (int i = 0; i <= lastOpen; ++i) {
        SetFrame(*buttons[i], Frame(frames, kOpenFrame));
        SetChild(*buttons[i], kOpenMark, true);
    }
}

void LevelGrid::DrawNextLevel(engine::Button& button, const Frames& frames) {
    button.interactable = true;
    SetFrame(button, Frame(frames, kNextFrame));
    // Without a next frame, the ad badge and the lock mark stay as they are.
    if (!Frame(frames, kNextFrame).empty()) {
        SetChild(button, kAdBadge, true);
        SetChild(button, kLockMark, false);
    }
    if (auto* label = button.gameObject().GetComponentInChildren<engine::Text>(true)) label->SetEnabled(true);
}

void LevelGrid::DrawLockedOrUnlocked(const Buttons& buttons, const Frames& frames, int progress) {
    const std::string& locked = Frame(frames, kLockedFrame);
    for (int j = 0; j <= LastIndex(buttons); ++j) {
        auto& button = *buttons[j];
        // One sign is enough to count as not locked: being the current level, wearing the next
        // frame, or showing the open mark or the ad badge.
        const bool isLocked = j != progress && FrameOf(button) != Frame(frames, kNextFrame) &&
                              !ChildShown(button, kOpenMark) && !ChildShown(button, kAdBadge);
        if (!isLocked) {
            SetChild(button, kUnlockedMark, true);
            continue;
        }
        SetFrame(button, locked);
        if (!locked.empty()) {
            SetChild(button, kLockMark, true);
            continue;
        }
        // With no locked frame, the level gets the marks of an unlocked one.
        SetChild(button, kLockMark, false);
        SetChild(button, kUnlockedMark, true);
    }
}

void LevelGrid::EnableAnimator(engine::Button& button, bool enabled) {
    if (auto* animator = button.gameObject().GetComponent<engine::Animator>()) animator->SetEnabled(enabled);
}

void LevelGrid::ClearBadge(const Buttons& buttons, const Highlights& highlights, int progress) {
    if (Contains(buttons, progress)) SetChild(*buttons[progress], kAdBadge, false);
    // Progress 5 turns off highlight 4, which is why progress may equal the highlight count.
    if (progress > 0 && progress <= static_cast<int>(highlights.size())) highlights[progress - 1]->SetActive(false);
}

void LevelGrid::SetAllPressable(const Buttons& buttons, bool pressable) {
    for (const auto& button : buttons) button->interactable = pressable;
}

// This only turns buttons on; levels that should stay closed must be closed beforehand, as
// SetAllPressable does.
void LevelGrid::PressOpenLevels(const Buttons& buttons, int progress) {
    const int lastOpen = std::min(progress, LastIndex(buttons));
    for (int i = 0; i <= lastOpen; ++i) buttons[i]->interactable = true;
    if (auto* next = NextButton(buttons, progress)) next->interactable = true;
}

}  // namespace menu
