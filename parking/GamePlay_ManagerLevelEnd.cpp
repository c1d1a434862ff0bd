/*
 * Runs the end of a parking level, from the result to leaving the scene. OnComplete and OnFail
 * silence the listener, swap the panels and report the result; a completed level also pays its
 * reward and may open the next one. From there SkipLevel loads the menu at once, while Restart,
 * OnHome and OnLevels leave through ChangeScene. MenuManager::LevelNum is shared with the menu and
 * names the level in play, while oneBtnPressed and next tell the leaving methods what has already
 * been pressed.
 */
#include "engine/audio/AudioListener.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/sdk/ProgressionAnalytics.h"
#include "menu/MenuManager.h"
#include "parking/GamePlay_Manager.h"

#include <fmt/format.h>
#include "services/GameplayAds.h"
#include "services/LevelProgression.h"
#include "services/Shortcuts.h"
#include "shell/BuildList.h"
#include "shell/CoinCountUp.h"
#include "shell/Coins.h"
#include "shell/Progress.h"
#include "utilities/RManager.h"

namespace parking {
namespace {

using services::Ads;
using services::GameplayAds;
using services::LevelProgression;
using services::Prefs;
using services::Show;

// Copied from a string: g++ 12 misreads assigning this literal as an overlapping copy.
const std::string kNoCoins = "0";

}  // namespace

void GamePlay_Manager::OnComplete() {
    if (AudioClipPlayer) AudioClipPlayer->Stop();
    engine::AudioListener::Get().SetVolume(0);
    if (musicSource) musicSource->ignoreListenerPause = true;
    KeepClicksAudible();
    if (MainCanvas) MainCanvas->renderMode = engine::Canvas::RenderMode::ScreenSpaceCamera;
    Show(StarEffect, true);
    // HidePanels closes the complete panel too, so it has to run before that panel is shown.
    HidePanels();
    Show(CompletePanel, true);
    // Only the first level, number 0, asks for a review, and once keeps a repeated call from
    // asking again.
    if (!once && menu::MenuManager::LevelNum == 0) {
        once = true;
        if (auto* review = utilities::RManager::instance.get()) review->show_review();
    }
    PayReward();
    UnlockNextLevel();
    Ads_call("completepanel");
    LevelProgression::Send(engine::ProgressionStatus::Complete, "level_complete_parking_", num);
}

// The click source stays audible on the muted result panels.
void GamePlay_Manager::KeepClicksAudible() {
    if (!BtnClickSource) return;
    BtnClickSource->Stop();
    // Both flags are needed: OnComplete only sets the listener's volume to 0, while OnFail also
    // pauses the listener.
    BtnClickSource->ignoreListenerVolume = true;
    BtnClickSource->ignoreListenerPause = true;
    BtnClickSource->volume = Prefs().GetFloat("volume");
}

int GamePlay_Manager::LevelReward() const {
    const int level = menu::MenuManager::LevelNum;
    // A level outside the table pays 0: with three scores, level 2 gets the last one and level 3
    // or -1 gets nothing.
    const bool known = level >= 0 && level < static_cast<int>(Levels_score.size());
    return known ? Levels_score[static_cast<std::size_t>(level)] : 0;
}

// The wallet counts up to the balance with the reward in it; the card shows
// what this level earned and what the doubling ad would make of it.
void GamePlay_Manager::PayReward() {
    const int reward = LevelReward();
    const int before = shell::Coins::Balance();
    CountCoins(before, shell::Coins::Add(reward));
    if (_double_Levels_score) _double_Levels_score->text = std::to_string(reward);
    if (RewardTxt) RewardTxt->text = std::to_string(shell::Coins::Doubled(reward));
}

void GamePlay_Manager::CountCoins(int from, int to) {
    for (const auto& text : CashTxt)
        if (text) shell::CoinCountUp::Run(*text, from, to);
}

void GamePlay_Manager::UnlockNextLevel() {
    const int unlocked = shell::Progress::Read(shell::Progress::kParking);
    // Only finishing the newest open level moves the mark: with 10 levels and 3 stored, finishing
    // level 3 stores 4 and replaying level 1 stores nothing.
    if (unlocked < levelCount() && menu::MenuManager::LevelNum == unlocked)
        Prefs().SetInt(shell::Progress::kParking, unlocked + 1);
}

void GamePlay_Manager::OnFail() {
    if (AudioClipPlayer) AudioClipPlayer->SetEnabled(false);
    if (musicSource) musicSource->ignoreListenerPause = true;
    KeepClicksAudible();
    engine::Time::Get().SetTimeScale(0);
    HidePanels();
    Show(FailPanel, true);
    if (vehicleCam) vehicleCam->SetMode(engine::CameraMode::ThirdPerson);
    auto& listener = engine::AudioListener::Get();
    listener.SetVolume(0);
    listener.SetPause(true);
    for (const auto& text : CashTxt)
        if (text) text->text = kNoCoins;
    if (auto* ads = Ads()) ads->LogEvent(fmt::format("level_parking_{}_failed", num));
    Ads_call("failpanel");
    LevelProgression::Send(engine::ProgressionStatus::Fail, "level_fail_parking_", num);
}

// The panel shows the doubled figure and the balance gets the second share,
// so what the player was offered is what the player has.
void GamePlay_Manager::OnRewardDouble() {
    if (!rewardDoubled_) {
        // Set before paying, so a second reward callback only refreshes the panel. With a level
        // score of 100, PayReward added the first 100 and this adds the other 100.
        rewardDoubled_ = true;
        const int before = shell::Coins::Balance();
        CountCoins(before, shell::Coins::Add(LevelReward()));
    }
    // PayReward left the doubled figure in RewardTxt, so it must have run first.
    if (_double_Levels_score && RewardTxt) _double_Levels_score->text = RewardTxt->text;
    Show(RewardDoubleBtn, false);
    if (RewardArrow) RewardArrow->SetEnabled(false);
    if (twoXReward) twoXReward->alpha = kDoubledOfferAlpha;
    if (auto* ads = Ads()) ads->showRectBanner();
}

// The skip never opens past the last level, and a replayed older level opens nothing.
void GamePlay_Manager::SkipLevel() {
    const int unlocked = Prefs().GetInt("levels");
    // With 10 levels the stored value stops at 9, the last index.
    if (unlocked < levelCount() - 1 && menu::MenuManager::LevelNum >= unlocked) Prefs().SetInt("levels", unlocked + 1);
    menu::MenuManager::IsNext = true;
    engine::SceneManager::Get().LoadScene(shell::kMenuScene);
}

void GamePlay_Manager::WatchVideo() {
    auto* ads = Ads();
    if (!ads) return;
    ads->hideRectBanner();
    ads->ShowRewardedVideoAd();
}

void GamePlay_Manager::OnNext() {
    if (oneBtnPressed) return;
    oneBtnPressed = true;
    GameplayAds::ClearMrecMemory();
    BtnClickSound();
    // NextLevel waits before it calls Restart, which gives next time to be set; Restart then knows
    // this is no retry.
    StartRoutine(NextLevel());
    next = true;
    Ads_call("next");
}

engine::Routine GamePlay_Manager::NextLevel() {
    co_await engine::WaitRealtime{kNextDelaySeconds};
    // A reference, so the steps below change the shared number itself. With 10 levels, 8 becomes
    // 9; after 9 the first pass stores the key and goes home, and later passes start again at 0.
    auto& level = menu::MenuManager::LevelNum;
    if (level < levelCount() - 1) {
        level += 1;
        Restart();
    } else if (Prefs().HasKey("parking")) {
        level = 0;
        Restart();
    } else {
        Prefs().SetInt("parking", 1);
        OnHome();
    }
    LevelProgression::Send(engine::ProgressionStatus::Start, "level_start_parking_", num);
}

void GamePlay_Manager::Restart() {
    Show(StarEffect, false);
    // OnNext has already played the click when the call comes through NextLevel.
    if (!oneBtnPressed) BtnClickSound();
    HidePanels();
    Show(loadingPanel, true);
    if (!next) Ads_call("retry");
    StartRoutine(ChangeScene(gameObject().scene().name()));
}

void GamePlay_Manager::OnHome() {
    Show(StarEffect, false);
    GameplayAds::ClearMrecMemory();
    if (!oneBtnPressed) BtnClickSound();
    HidePanels();
    Show(loadingPanel, true);
    Ads_call("home");
    StartRoutine(ChangeScene(shell::kMenuScene));
}

void GamePlay_Manager::OnLevels() {
    if (oneBtnPressed) return;
    oneBtnPressed = true;
    Show(StarEffect, false);
    BtnClickSound();
    HidePanels();
    Show(loadingPanel, true);
    menu::MenuManager::IsNext = true;
    Ads_call("home");
    StartRoutine(ChangeScene(shell::kMenuScene));
}

// Real time, so leaving also works from the failure panel, where time is stopped.
engine::Routine GamePlay_Manager::ChangeScene(std::string sceneName) {
    // sceneName is held by value because the routine goes on after its caller has returned, when a
    // caller's temporary string would be gone.
    co_await engine::WaitRealtime{kLeaveFirstWaitSeconds};
    co_await engine::WaitRealtime{kLeaveSecondWaitSeconds};
    LevelProgression::Send(engine::ProgressionStatus::Start, "level_start_parking_", menu::MenuManager::LevelNum);
    engine::SceneManager::Get().LoadScene(sceneName);
}

}  // namespace parking
