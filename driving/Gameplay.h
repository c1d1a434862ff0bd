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
#include "engine/core/Vector3.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/Vehicle.h"
#include "shell/ControlSelectors.h"

namespace driving {

// The driving scene's controller, for a driving level (MenuManager's
// DrivingMode, level LevelNum2) or free drive. At creation it switches on
// the level and the garage's bus and starts the intro; while the level runs
// it serves the HUD, notifications, pause, audio, respawns and ads. The route
// points end the level through OnComplete; DrivingFailRule through Failed.
//
// Split by what its parts do: creation and the HUD (Gameplay.cpp), audio and
// ad placements (GameplayServices.cpp), the level end (GameplayLevelEnd.cpp).
class Gameplay : public engine::Component {
public:
    static constexpr int kLastLevel = 19;
    static constexpr int kQualityCode = 6;
    static constexpr float kSpeedPeriod = 0.1f;
    static constexpr double kGearDelaySeconds = 2;
    static constexpr double kNotificationSeconds = 2;
    static constexpr float kPauseDelaySeconds = 0.1f;
    static constexpr double kRespawnReleaseSeconds = 0.5;
    static constexpr int kRoadCoin = 100;
    static constexpr double kCompleteDelaySeconds = 3;
    static constexpr double kNextDelaySeconds = 0.25;
    static constexpr double kLoadWaitSeconds = 1;
    static constexpr int kTestNextLastLevel = 9;
    static constexpr float kDoubledOfferAlpha = 0.48f;

    static engine::Ref<Gameplay> instance;

    engine::Ref<engine::GameObject> completePanel;
    engine::Ref<engine::GameObject> failPanel;
    engine::Ref<engine::GameObject> pausePanel;
    engine::Ref<engine::GameObject> GameplayPanel;
    engine::Ref<engine::GameObject> signMessage;
    engine::Ref<engine::GameObject> skip;
    engine::Ref<engine::GameObject> loadingPanel;
    // Built when first reached for (see GamePlay2Scene).
    std::vector<engine::LazyRef<engine::GameObject>> players;
    std::vector<engine::LazyRef<engine::GameObject>> levels;
    std::vector<int> Levels_score;
    engine::Ref<engine::GameObject> fadeOutImg;
    engine::Ref<engine::Vehicle> myPlayer;
    engine::Ref<engine::Canvas> Hud_Canvas;
    engine::Ref<engine::Animator> Notification;
    engine::Ref<engine::AudioSource> BtnClickSource;
    engine::Ref<engine::AudioSource> musicSource;
    std::shared_ptr<engine::AudioClip> BtnClickSound;
    std::shared_ptr<engine::AudioClip> EngineStartSnd;
    engine::Ref<engine::GameObject> Confetti;
    engine::Ref<engine::GameObject> AmbientSound;
    engine::Vector3 TempPos;
    engine::Vector3 TempRot;
    engine::Ref<engine::GameObject> StarEffect;
    std::vector<engine::Ref<engine::Text>> CashTxt;
    engine::Ref<engine::Slider> musicSlider;
    engine::Ref<engine::Text> levelNumber;
    engine::Ref<engine::GameObject> RewardDoubleBtn;
    engine::Ref<engine::Animator> RewardArrow;
    engine::Ref<engine::CanvasGroup> twoXReward;
    engine::Ref<engine::Text> RewardTxt;
    engine::Ref<engine::Text> _double_Levels_score;
    engine::Ref<engine::GameObject> follow_Camera;
    engine::Ref<engine::GameObject> traffic_spwaner;
    engine::Ref<engine::Text> KMH;
    engine::Ref<engine::GameObject> currency_box;
    engine::Ref<engine::Text> currency_text;
    // The control and gear selector (steeringImage … GearDown), shared with the menu's mappings.
    shell::ControlSelectors selectors;
    // What ended the level on the fail panel, in words.
    engine::Ref<engine::Text> failReason;
    // The intro's camera; the skip button and the end of the fly-over hand over from it.
    engine::Ref<engine::GameObject> introCamera;
    // The intro's closing object: switched on when the intro ends, it hands over to play.
    engine::Ref<engine::GameObject> introEnd;
    bool wrap = false;
    bool decal = false;
    int num = 0;
    float KMH_VAL = 0;
    bool next = false;
    bool once = false;
    bool oncee = false;

    // The entry of a list of `count` the scene plays for a wanted index:
    // the nearest one (a damaged store, a removed bus), -1 for an empty list.
    static int NearestIndex(int wanted, int count);

    void Awake() override;
    void Start() override;

    void fadeOut();
    void ShowNotification();
    void OnBtnClickSound();
    void coin_addition();
    void end_of_cinematics();
    void skipAnimation();
    void StartGame();
    void OnPause();
    void onResume();
    void Respawn();
    void respawn_player();
    void EngineOn();
    void changeCameraView();
    void HideBanner();
    void Control(int i);
    void change_gear_system(int i);
    // The manual shift buttons: each shows the gear the bus is in; a press shifts to the other.
    void ShiftFromForward();
    void ShiftFromReverse();

    // GameplayServices.cpp
    // Tells the ad service what a rewarded ad pays here and which panels want the MREC back.
    void RegisterAdHooks();
    void hidePanels();
    void speed();
    void Ads_call(const std::string& placement);
    void ShowBanner();
    void ShowInterstitialNew();
    void DisableAudios();
    void EnableAudios();

    // GameplayLevelEnd.cpp
    void OnComplete();
    void OnRewardDouble();
    // The in-level look rewards: the flag is cleared and the bus's look unlocked.
    void WatchVideo();
    void Failed();
    // Failed, with the reason shown on the fail panel.
    void FailWith(const std::string& reason);
    void OnFailed();
    void onNext();
    void restart();
    void onMenu();
    void Test_Next();

    bool finished() const { return finished_; }

private:
    void StartLevel();
    void StartFreeDrive();
    engine::Routine AutomaticGearLater();
    engine::Routine HideNotificationLater();
    engine::Routine ReleaseRespawnLater(engine::Ref<engine::Rigidbody> body);
    engine::Routine CompletionRoutine();
    engine::Routine NextRoutine();
    engine::Routine SceneActivation(std::string sceneName);
    int Reward() const;
    static float ListenerVolume();
    void SetEngineSoundsEnabled(bool enabled);
    void ShowGearButtonsFor(int direction);

    bool finished_ = false;
    bool rewardDoubled_ = false;
};

}  // namespace driving
