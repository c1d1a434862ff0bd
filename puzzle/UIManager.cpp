/*
 * Moves the puzzle's interface between its states by switching panels and sliding the two headers.
 * Awake parks the headers at kHiddenY, and Start slides them in and subscribes to the managers'
 * events; from then on each event runs one Set...UI method or, for a new level, the two text
 * setters. Header movement goes through Slide and panel switching through Show, and both skip refs
 * that are not set.
 */
#include "puzzle/UIManager.h"

#include <string>

#include "engine/anim/Tween.h"
#include "engine/anim/TweenManager.h"
#include "puzzle/GameManager.h"
#include "puzzle/GameOverManager.h"
#include "puzzle/LevelCompleteManager.h"
#include "puzzle/LevelInfo.h"
#include "puzzle/LevelManager.h"

namespace puzzle {

engine::Ref<UIManager> UIManager::instance;

void UIManager::Awake() {
    instance = this;
    SetY(GamePlayLevelNumberParent.get(), kHiddenY);
    SetY(CoinTextParent.get(), kHiddenY);
}

void UIManager::Start() {
    // Both headers travel from y 1000 to y -300 in one second, so Awake must have placed them
    // first.
    AnimateGamePlayLevelNumber(kShownY, kSlideSeconds, engine::Ease::Linear);
    AnimateCoinTextParent(kShownY, kSlideSeconds, engine::Ease::Linear);
    // A manager that has no instance at this moment is skipped, and its event is not subscribed
    // later.
    if (auto* level = LevelManager::instance.get())
        level->levelCreateFuncEvent.Add(*this, [this](int n) {
            SetGamePlayLevelNumberText(n);
            // The hint reads LevelManager's CurrentLevel, so that has to be the new level already
            // when the event fires.
            SetStartHint();
        });
    if (auto* game = GameManager::instance.get()) {
        game->gameStarFuncEvent.Add(*this, [this] { SetGameStartUI(); });
        game->gameResetFuncEvent.Add(*this, [this] { SetGameResetUI(); });
    }
    if (auto* over = GameOverManager::Instance.get()) over->gameOverFuncEvent.Add(*this, [this] { SetGameOverUI(); });
    if (auto* complete = LevelCompleteManager::Instence.get())
        complete->levelCompleteFuncEvent.Add(*this, [this] { SetLevelCompleteUI(); });
}

void UIManager::OnDisable() {
    engine::TweenManager::Get().Pause(GamePlayLevelNumberParent.get());
    engine::TweenManager::Get().Pause(CoinTextParent.get());
}

void UIManager::AnimateGamePlayLevelNumber(float y, float seconds, engine::Ease ease) {
    Slide(GamePlayLevelNumberParent.get(), y, seconds, ease);
}

void UIManager::AnimateCoinTextParent(float y, float seconds, engine::Ease ease) {
    Slide(CoinTextParent.get(), y, seconds, ease);
}

void UIManager::Slide(engine::RectTransform* header, float y, float seconds, engine::Ease ease) {
    if (!header) return;
    // Stops the header's earlier slide so that two tweens don't pull its position to different
    // targets, as when a reset arrives half a second into the slide out to y 1000.
    engine::TweenManager::Get().Pause(header);
    engine::Tween::AnchorPos(*header, {header->anchoredPosition.x, y}, seconds).SetEase(ease);
}

void UIManager::SetY(engine::RectTransform* header, float y) {
    if (header) header->anchoredPosition.y = y;
}

void UIManager::Show(const engine::Ref<engine::GameObject>& panel, bool on) {
    if (panel) panel->SetActive(on);
}

void UIManager::SetGamePlayLevelNumberText(int n) {
    if (GamePlayLevelNumberText) GamePlayLevelNumberText->text = "Level " + std::to_string(n);
}

void UIManager::SetStartHint() {
    if (!StartHint) return;
    const LevelInfo* level = LevelManager::instance ? LevelManager::instance->CurrentLevel.get() : nullptr;
    // With no level manager or no current level the ordinary swipe hint is used.
    StartHint->text = level && level->Walled ? kWalledHint : kStartHint;
}

// Leaves the level-complete and game-over panels alone; SetGameResetUI is what closes them between
// games.
void UIManager::SetGameStartUI() {
    Show(MainMenuDialogue, false);
    Show(GamePlayDialogue, true);
}

void UIManager::SetGameResetUI() {
    Show(MainMenuDialogue, true);
    Show(GamePlayDialogue, false);
    Show(LevelCompleteDialogue, false);
    Show(GameOverDialogue, false);
    // The level number comes to rest at -250 after a reset, not at the -300 that Start uses.
    AnimateGamePlayLevelNumber(kResetY, kSlideSeconds, engine::Ease::Linear);
}

void UIManager::SetLevelCompleteUI() {
    Show(MainMenuDialogue, false);
    Show(GamePlayDialogue, false);
    Show(LevelCompleteDialogue, true);
    AnimateGamePlayLevelNumber(kHiddenY, kSlideSeconds, engine::Ease::Linear);
    GameManager::instance->NextUnlock();
}

// Sends both headers out, whereas SetLevelCompleteUI moves only the level number and leaves the
// coins where they are.
void UIManager::SetGameOverUI() {
    Show(MainMenuDialogue, false);
    Show(GamePlayDialogue, false);
    Show(GameOverDialogue, true);
    AnimateGamePlayLevelNumber(kHiddenY, kSlideSeconds, engine::Ease::Linear);
    AnimateCoinTextParent(kHiddenY, kSlideSeconds, engine::Ease::Linear);
}

}  // namespace puzzle
