/*
 * Ends a level and leads out of it. OnComplete waits, then pays the reward, opens the next level
 * and shows the complete panel; Failed stops the clock and shows the fail panel at once. Both set
 * finished_, which makes FailWith ignore later failures. Every way out ends in SceneActivation,
 * and moving on only raises MenuManager::LevelNum2 and reloads the same scene, whose Awake then
 * starts that level.
 */
#include "driving/Gameplay.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/sdk/ProgressionAnalytics.h"
#include "menu/MenuManager.h"
#include "services/GameplayAds.h"
#include "services/LevelProgression.h"
#include "services/Shortcuts.h"
#include "shell/BuildList.h"
#include "shell/Coins.h"
#include "shell/Progress.h"
#include "utilities/RManager.h"

namespace driving {
namespace {

using services::Ads;
using services::GameplayAds;
using services::LevelProgression;
using services::Prefs;
using services::Show;

// Copied from a string: g++ 12 misreads assigning this literal as an overlapping copy.
const std::string kNoCoins = "0";

}  // namespace

void Gameplay::OnComplete() {
    // Set before the three-second wait, so a failure reported through FailWith in that time cannot
    // replace the finish.
    finished_ = true;
    Show(AmbientSound, false);
    hidePanels();
    StartRoutine(CompletionRoutine());
    if (menu::MenuManager::DrivingMode) {
        num = menu::MenuManager::LevelNum2 + 1;
        LevelProgression::Send(engine::ProgressionStatus::Start, "level_start_taxi_mode_", num);
    }
    LevelProgression::Send(engine::ProgressionStatus::Complete, "level_complete_taxi_mode_", num);
}

// A level without a reward entry pays nothing rather than reading past the list.
int Gameplay::Reward() const {
    const int level = menu::MenuManager::LevelNum2;
    if (level >= 0 && level < static_cast<int>(Levels_score.size()))
        return Levels_score[static_cast<std::size_t>(level)];
    engine::Log::Get().Write("[Gameplay] no reward for driving level " + std::to_string(level));
    return 0;
}

engine::Routine Gameplay::CompletionRoutine() {
    co_await engine::WaitRealtime{kCompleteDelaySeconds};
    if (Hud_Canvas) Hud_Canvas->renderMode = engine::Canvas::RenderMode::ScreenSpaceCamera;
    // Hidden a second time because a panel may have been opened during the wait.
    hidePanels();
    Show(StarEffect, true);
    Show(completePanel, true);
    if (!oncee && menu::MenuManager::LevelNum2 == 0) {
        oncee = true;
        if (auto* review = utilities::RManager::instance.get()) review->show_review();
    }
    const int reward = Reward();
    // Guards the payment alone: should the routine run again, the panel is filled once more but no
    // coins are added.
    if (!once) {
        once = true;
        shell::Coins::Add(reward);
    }
    for (const auto& text : CashTxt)
        if (text) text->text = std::to_string(reward);
    if (RewardTxt) RewardTxt->text = std::to_string(shell::Coins::Doubled(reward));
    // A damaged negative progress reads as level 1 open, so finishing it opens level 2.
    const int unlocked = shell::Progress::Read(shell::Progress::kDriving);
    // Only finishing the newest open level moves progress on. With progress 4, finishing index 4
    // stores 5, while replaying index 2 changes nothing. Progress stops at 19, the last index.
    if (menu::MenuManager::DrivingMode && unlocked < kLastLevel && menu::MenuManager::LevelNum2 == unlocked)
        Prefs().SetInt(shell::Progress::kDriving, unlocked + 1);
    Ads_call("completepanel");
}

// The panel shows the doubled figure and the balance gets the second share,
// once, so what the player was offered is what the player has.
void Gameplay::OnRewardDouble() {
    if (!rewardDoubled_) {
        rewardDoubled_ = true;
        // The first share was paid by CompletionRoutine, so only one more is added: a reward of
        // 500 brings 1000 in total.
        shell::Coins::Add(Reward());
    }
    if (_double_Levels_score && RewardTxt) _double_Levels_score->text = RewardTxt->text;
    Show(RewardDoubleBtn, false);
    if (RewardArrow) RewardArrow->SetEnabled(false);
    if (twoXReward) twoXReward->alpha = kDoubledOfferAlpha;
}

void Gameplay::WatchVideo() {
    if (auto* ads = Ads()) ads->ShowRewardedVideoAd();
}

void Gameplay::FailWith(const std::string& reason) {
    // The first ending wins. Failed does not test this itself, so callers that may come late
    // should use FailWith.
    if (finished_) return;
    if (failReason) failReason->text = reason;
    Failed();
}

void Gameplay::Failed() {
    finished_ = true;
    hidePanels();
    Show(failPanel, true);
    // Game time stands still from here on, so whatever follows on this panel has to wait in real
    // time.
    engine::Time::Get().SetTimeScale(0);
    for (const auto& text : CashTxt)
        if (text) text->text = kNoCoins;
    Ads_call("failpanel");
    LevelProgression::Send(engine::ProgressionStatus::Fail, "level_fail_taxi_mode_", num);
}

void Gameplay::OnFailed() {
    fadeOut();
    hidePanels();
}

void Gameplay::onNext() {
    GameplayAds::ClearMrecMemory();
    // Must be set before NextRoutine reaches restart, which would otherwise report a "retry"
    // placement.
    next = true;
    StartRoutine(NextRoutine());
    Ads_call("next");
    LevelProgression::Send(engine::ProgressionStatus::Start, "level_start_taxi_mode_", num);
}

engine::Routine Gameplay::NextRoutine() {
    co_await engine::WaitRealtime{kNextDelaySeconds};
    // Index 18 moves on to 19 and reloads; index 19 has no successor and returns to the menu.
    if (menu::MenuManager::LevelNum2 >= kLastLevel) {
        onMenu();
        co_return;
    }
    menu::MenuManager::LevelNum2 += 1;
    restart();
}

void Gameplay::restart() {
    // Pause and failure leave the clock stopped, so it is started again before the scene reloads.
    engine::Time::Get().SetTimeScale(1);
    Show(StarEffect, false);
    OnBtnClickSound();
    if (!next) Ads_call("retry");
    Show(loadingPanel, true);
    StartRoutine(SceneActivation(gameObject().scene().name()));
}

void Gameplay::onMenu() {
    Show(StarEffect, false);
    GameplayAds::ClearMrecMemory();
    OnBtnClickSound();
    hidePanels();
    Show(loadingPanel, true);
    StartRoutine(SceneActivation(shell::kMenuScene));
    Ads_call("home");
}

// Real time, so leaving also works from the fail panel, where time is stopped.
engine::Routine Gameplay::SceneActivation(std::string sceneName) {
    // The two waits add up to two seconds with the loading panel in view. The scene name is taken
    // by value because the routine still needs it long after the caller has returned.
    co_await engine::WaitRealtime{kLoadWaitSeconds};
    co_await engine::WaitRealtime{kLoadWaitSeconds};
    engine::SceneManager::Get().LoadScene(sceneName);
}

void Gameplay::Test_Next() {
    // Index 9 still moves on to 10; from 10 upward the call goes to the menu.
    if (menu::MenuManager::LevelNum2 > kTestNextLastLevel) {
        onMenu();
        return;
    }
    menu::MenuManager::LevelNum2 += 1;
    restart();
}

}  // namespace driving
