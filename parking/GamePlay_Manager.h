#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/LazyRef.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/FollowCamera.h"
#include "shell/ControlSelectors.h"

namespace parking {

// The parking scene's controller. At creation it switches on the chosen level
// and bus and applies the saved settings; while the level runs it serves the
// HUD and places the ads; FinishPoint and Collision_Handler end the level
// through OnComplete and OnFail.
//
// Split by what its parts do: creation and the HUD (GamePlay_Manager.cpp),
// audio and ad placements (GamePlay_ManagerServices.cpp), the level end and
// the moves out of the level (GamePlay_ManagerLevelEnd.cpp).
class GamePlay_Manager : public engine::Component {
public:
    static constexpr int kHandlingPreset = 3;
    static constexpr float kButtonSensitivity = 5.0f;
    static constexpr float kRespawnLift = 5.0f;
    static constexpr float kRespawnFreezeSeconds = 0.5f;
    static constexpr float kPauseDelaySeconds = 0.1f;
    static constexpr double kNextDelaySeconds = 0.25;
    static constexpr double kLeaveFirstWaitSeconds = 1.0;
    static constexpr double kLeaveSecondWaitSeconds = 2.25;
    static constexpr float kDoubledOfferAlpha = 0.48f;
    // The store's key for the guide lines on the ground: 1 shown (the default), 0 hidden.
    static constexpr const char* kGuideLinesKey = "guideLines";
    // The store's key for the view the camera button last chose, kept for the next level.
    static constexpr const char* kCameraViewKey = "cameraView";

    static engine::Ref<GamePlay_Manager> Instance;
    // The review prompt has been asked for in this run.
    static bool once;
    // How many controllers have been created in this run: a reload shows as a new number.
    static inline int createdCount = 0;

    bool oneBtnPressed = false;
    engine::Ref<engine::GameObject> GamePlayPanel;
    engine::Ref<engine::GameObject> PausePanel;
    engine::Ref<engine::GameObject> FailPanel;
    engine::Ref<engine::GameObject> CompletePanel;
    engine::Ref<engine::GameObject> loadingPanel;
    engine::Ref<engine::GameObject> RaceToturial;
    engine::Ref<engine::GameObject> GearToturial;
    int reverseTutorialLvl = -1;
    // Built when first reached for (see GamePlayScene).
    std::vector<engine::LazyRef<engine::GameObject>> Levels;
    std::vector<int> Levels_score;
    engine::Ref<engine::Text> _double_Levels_score;
    std::vector<engine::LazyRef<engine::GameObject>> Players;
    engine::Ref<engine::GameObject> ReverseCamImg;
    engine::Ref<engine::Camera> ReverseCam;
    engine::Ref<engine::GameObject> RewardDoubleBtn;
    engine::Ref<engine::Animator> RewardArrow;
    engine::Ref<engine::CanvasGroup> twoXReward;
    engine::Ref<engine::Text> RewardTxt;
    engine::Ref<engine::Slider> vol;
    engine::Ref<engine::Slider> musicSlider;
    engine::Ref<engine::GameObject> StarEffect;
    engine::Ref<engine::Canvas> MainCanvas;
    engine::Ref<engine::AudioSource> AudioClipPlayer;
    engine::Ref<engine::AudioSource> BtnClickSource;
    engine::Ref<engine::AudioSource> musicSource;
    std::shared_ptr<engine::AudioClip> BtnClip;
    std::shared_ptr<engine::AudioClip> victoryClip;
    std::shared_ptr<engine::AudioClip> AlarmClip;
    std::shared_ptr<engine::AudioClip> cheerSound;
    std::vector<engine::Ref<engine::Text>> CashTxt;
    int num = 0;
    engine::Ref<engine::FollowCamera> vehicleCam;
    engine::Ref<engine::Text> levelNumber;
    // What the bus hit, on the failure panel; Collision_Handler writes it.
    engine::Ref<engine::Text> failReason;
    // The pause panel's guide-lines switch caption.
    engine::Ref<engine::Text> guideLinesCaption;
    // The control and gear selector, shared with the menu's mappings.
    shell::ControlSelectors selectors;
    bool isGameFinished = false;
    bool wrap = false;
    bool decal = false;
    bool next = false;

    // The index the scene can play for a wanted one: the nearest entry of a
    // list of `count` (a damaged store or a removed bus), -1 for an empty list.
    static int NearestIndex(int wanted, int count);
    static bool GuideLinesChosen();

    void Awake() override;

    // HUD.
    void OnPause();
    void OnResume();
    void ReverseON();
    void ReverseOFF();
    void RespawnCar();
    void changeCameraView();
    void heightadjustcamera();
    void ChangeTimeScale(float t);
    // The pause panel's switch: shows or hides the guide lines and keeps the choice.
    void ToggleGuideLines();
    void Control(int i);
    void change_gear_system(int i);
    // The manual shift buttons: each shows the gear the bus is in; a press shifts to the other.
    void ShiftFromForward();
    void ShiftFromReverse();

    // Audio and ads (GamePlay_ManagerServices.cpp).
    void Ads_call(const std::string& placement);
    void ShowBanner();
    void HideBanner();
    void ShowInterstitialNew();
    void BtnClickSound();
    void HidePanels();
    void DisableAudios();
    void EnableAudios();

    // Level end (GamePlay_ManagerLevelEnd.cpp).
    void OnComplete();
    void OnFail();
    void OnRewardDouble();
    // The in-level look rewards: the flag is cleared and the bus's look unlocked.
    // The failure panel's rewarded ad: the next level opens (within the cap)
    // and the player lands on the menu's level list at once.
    void SkipLevel();
    void WatchVideo();
    void OnNext();
    void Restart();
    void OnHome();
    void OnLevels();

    int levelCount() const { return static_cast<int>(Levels.size()); }

private:
    void RegisterAdHooks();
    void ActivateLevelAndBus();
    void ApplyStoredAudio();
    void ShowLevelCaption();
    void ShowGearButtonsFor(int direction);
    void ShowGuideLines();
    void ApplyChosenView();
    void SetEngineSoundsEnabled(bool enabled);
    int LevelReward() const;
    void PayReward();
    // Every coin label counts from one balance to the other.
    void CountCoins(int from, int to);
    void UnlockNextLevel();
    void KeepClicksAudible();
    engine::Routine NextLevel();
    engine::Routine ChangeScene(std::string sceneName);

    // The doubling ad credits the second share once per completion.
    bool rewardDoubled_ = false;
};

}  // namespace parking
