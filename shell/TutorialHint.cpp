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
    if (LevelsDone(storeKey) >= kLevelsToLearn) Remind();
}

void TutorialHint::Update() {
    if (fading_) {
        Fade();
        return;
    }
    if (!done || !done()) return;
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

void TutorialHint::Fade() {
    auto* group = gameObject().GetComponent<engine::CanvasGroup>();
    const float step = engine::Time::Get().deltaTime() / kFadeSeconds;
    const float alpha = group ? std::max(0.0f, group->alpha - step) : 0;
    if (group) group->alpha = alpha;
    if (alpha <= 0) gameObject().SetActive(false);
}

}  // namespace shell
