#pragma once

#include "engine/anim/Ease.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace puzzle {

// The puzzle's panels and its two sliding headers (level number, coins),
// answering the events of the game manager, the game-over and level-complete
// managers and the level manager.
class UIManager : public engine::Component {
public:
    static constexpr float kHiddenY = 1000;
    static constexpr float kShownY = -300;
    static constexpr float kResetY = -250;
    static constexpr float kSlideSeconds = 1;
    static constexpr const char* kStartHint = "Tap a car, then swipe along it to drive it out";
    static constexpr const char* kWalledHint = "Barriers block the way: use the open sides";
    // Set in Awake, so it is empty before then.
    static engine::Ref<UIManager> instance;

    engine::Ref<engine::RectTransform> CoinTextParent;
    engine::Ref<engine::Text> CoinText;
    engine::Ref<engine::GameObject> MainMenuDialogue;
    engine::Ref<engine::Text> StartHint;
    engine::Ref<engine::GameObject> GamePlayDialogue;
    engine::Ref<engine::RectTransform> GamePlayLevelNumberParent;
    engine::Ref<engine::Text> GamePlayLevelNumberText;
    engine::Ref<engine::GameObject> LevelCompleteDialogue;
    engine::Ref<engine::GameObject> GameOverDialogue;

    void Awake() override;
    void Start() override;
    void OnDisable() override;

    void AnimateGamePlayLevelNumber(float y, float seconds, engine::Ease ease);
    void AnimateCoinTextParent(float y, float seconds, engine::Ease ease);
    void SetGamePlayLevelNumberText(int n);
    // The hint before the first swipe: how to swipe, or in a walled lot, the barriers.
    void SetStartHint();
    void SetGameStartUI();
    void SetGameResetUI();
    void SetLevelCompleteUI();
    void SetGameOverUI();

private:
    // Replaces any slide already running on the header and does nothing for a null one.
    static void Slide(engine::RectTransform* header, float y, float seconds, engine::Ease ease);
    static void SetY(engine::RectTransform* header, float y);
    static void Show(const engine::Ref<engine::GameObject>& panel, bool on);
};

}  // namespace puzzle
