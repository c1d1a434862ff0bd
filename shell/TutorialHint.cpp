/*
 * Runs a bubble from waiting for done() to fading out and switching its object off; Start chooses
 * between the full and the reminder form from the stored count. Update settles the bubble's place
 * first, even during the fade, and then either fades or tests for the finish.
 */
#include "shell/TutorialHint.h"

#include <algorithm>

#include "engine/core/PrefsStore.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace shell {

int TutorialHint::LevelsDone(const std::string& storeKey) {
    return storeKey.empty() ? 0 : engine::PrefsStore::Get().GetInt(storeKey);
}

void TutorialHint::Start() {
    // Noted before the first move, since KeepClearOfTheGoal measures from this place and returns
    // to it.
    if (auto* area = gameObject().GetComponent<engine::RectTransform>()) usualPosition_ = area->anchoredPosition;
    if (LevelsDone(storeKey) >= kLevelsToLearn) Remind();
}

void TutorialHint::Update() {
    KeepClearOfTheGoal();
    if (fading_) {
        Fade();
        return;
    }
    if (!done || !done()) return;
    // The flag keeps later frames from reaching the line below, so a level is counted once.
    // Reminders count too.
    fading_ = true;
    if (!storeKey.empty()) engine::PrefsStore::Get().SetInt(storeKey, LevelsDone(storeKey) + 1);
}

void TutorialHint::Remind() {
    reminding_ = true;
    if (text) {
        text->text = reminder;
        if (auto* area = text->gameObject().GetComponent<engine::RectTransform>()) area->sizeDelta = reminderSize;
    }
    if (auto* area = gameObject().GetComponent<engine::RectTransform>()) area->sizeDelta = reminderSize;
    if (pointer) pointer->SetActive(false);
}

void TutorialHint::KeepClearOfTheGoal() {
    auto* area = gameObject().GetComponent<engine::RectTransform>();
    if (!area || !goal) return;
    const std::optional<engine::Vector2> at = goal();
    // Where the bubble would be in its usual place, whichever place it is in now.
    engine::Rect usual = area->rect();
    // Without this correction a bubble that has moved aside would be tested where it now stands,
    // find the goal uncovered and jump back, over and over.
    usual.x += usualPosition_.x - area->anchoredPosition.x - kGoalMargin;
    usual.y += usualPosition_.y - area->anchoredPosition.y - kGoalMargin;
    usual.width += 2 * kGoalMargin;
    usual.height += 2 * kGoalMargin;
    // A goal that does not show covers nothing, so the bubble goes back to its usual place.
    const bool covers = at && usual.Contains(*at);
    if (covers == movedAside_) return;
    movedAside_ = covers;
    MoveTo(covers ? clearPosition : usualPosition_);
}

// The pointer belongs to the control, not to the bubble: it keeps its place.
void TutorialHint::MoveTo(engine::Vector2 position) {
    auto* area = gameObject().GetComponent<engine::RectTransform>();
    // If the bubble goes up by 200, the pointer's own position drops by 200, which cancels the
    // move it makes with the bubble.
    const engine::Vector2 shift = position - area->anchoredPosition;
    area->anchoredPosition = position;
    if (auto* arrow = pointer ? pointer->GetComponent<engine::RectTransform>() : nullptr)
        arrow->anchoredPosition = arrow->anchoredPosition - shift;
}

void TutorialHint::Fade() {
    auto* group = gameObject().GetComponent<engine::CanvasGroup>();
    const float step = engine::Time::Get().deltaTime() / kFadeSeconds;
    // A frame of 0.06 s takes off 0.1. Without a CanvasGroup alpha is 0 and the bubble vanishes at
    // once.
    const float alpha = group ? std::max(0.0f, group->alpha - step) : 0;
    if (group) group->alpha = alpha;
    if (alpha <= 0) gameObject().SetActive(false);
}

}  // namespace shell
