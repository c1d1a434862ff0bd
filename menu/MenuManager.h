#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "menu/CarCustom.h"
#include "menu/Cars.h"
#include "shell/ControlSelectors.h"
#include "shell/Notice.h"

namespace menu {

// The main menu's controller. Its static members are the session-wide values
// that outlive the menu scene: the chosen mode, the level indices, whether
// the next menu start opens the parking grid, and the garage's current bus.
//
// The class is split by what its parts do: start-up and the per-frame work
// (MenuManager.cpp), panels, back chain and links (MenuManagerPanels.cpp),
// modes and level grids (MenuManagerLevels.cpp), the garage
// (MenuManagerGarage.cpp), the looks on the garage's bus
// (MenuManagerLooks.cpp), the rewarded-ad payouts (MenuManagerRewards.cpp).
class MenuManager : public engine::Component {
public:
    static constexpr int kClaimedCoins = 1000;
    static constexpr const char* kLinkFailedNotice = "No browser could be opened on this device";

    static bool isMenuLoaded;
    static bool IsNext;
    static int LevelNum;
    static int LevelNum2;
    static engine::Ref<MenuManager> instance;
    static bool ParkingMode;
    static bool DrivingMode;
    static bool ParkingJam;
    // The garage's current bus; kept for the gameplay scenes after the menu is gone.
    static int currentItemIndex;
    // Back to the values of a fresh app start.
    static void ResetSession();

    // Panels, one shown at a time; HidePanels hides them in this order.
    engine::Ref<engine::GameObject> MainPanel;
    engine::Ref<engine::GameObject> ModePanel;
    engine::Ref<engine::GameObject> LevelPanel;
    engine::Ref<engine::GameObject> LevelPanel_Driving;
    engine::Ref<engine::GameObject> SettingsPanel;
    engine::Ref<engine::GameObject> StorePanel;
    engine::Ref<engine::GameObject> ShopPanel;
    engine::Ref<engine::GameObject> LoadingPanel;
    engine::Ref<engine::GameObject> QuitPanel;
    // Popups over the panels; HidePanels leaves them alone.
    engine::Ref<engine::GameObject> ParkingCompltPopup;
    engine::Ref<engine::GameObject> freeCoinsPanel;
    engine::Ref<engine::GameObject> rewardedCoinsPanel;
    engine::Ref<engine::GameObject> rewardedLevelsPanel;
    engine::Ref<engine::GameObject> rewardedLevelsPanel2;
    engine::Ref<engine::GameObject> notEnoghCoinsPanel;
    // Asks before coins are spent on a bus: its message names the price and what is left.
    engine::Ref<engine::GameObject> buyConfirmPanel;
    engine::Ref<engine::Text> buyConfirmMessage;
    // Tells the player a link could not be opened.
    engine::Ref<shell::Notice> linkNotice;

    engine::Ref<engine::Image> LoadingImg;
    engine::Ref<engine::AudioSource> BtnClickSource;
    engine::Ref<engine::AudioSource> musicSourc;
    std::shared_ptr<engine::AudioClip> BtnClip;
    std::vector<engine::Ref<engine::Text>> CashTxt;
    engine::Ref<engine::Slider> vol;
    engine::Ref<engine::Slider> musicSlider;
    shell::ControlSelectors selectors;
    std::shared_ptr<engine::AsyncOperation> asyncLoad;

    // Rewarded-ad requesters; the reward dispatch clears them.
    bool freeCoins = false;
    bool freeLevel = false;
    bool freeLevelDriving = false;
    bool freeCarAd = false;
    // A rewarded ad was asked for the current bus's decal or wrap.
    bool decal = false;
    bool wrap = false;

    // Level grids. A frame entry that is empty counts as missing.
    std::vector<std::string> levelsFrame;
    std::vector<engine::Ref<engine::Button>> levels;
    std::vector<engine::Ref<engine::GameObject>> Shines;
    std::vector<engine::Ref<engine::Button>> drivingLevels;
    std::vector<engine::Ref<engine::GameObject>> drivingShines;

    // Garage.
    std::vector<Cars> carInfo;
    engine::Ref<engine::GameObject> startBtn;
    engine::Ref<engine::GameObject> buyBtn;
    engine::Ref<engine::GameObject> watchVideoBtn;
    engine::Ref<engine::Text> carPrice;
    std::string selected_car;
    std::string not_selected_car;
    engine::Ref<engine::Image> power;
    engine::Ref<engine::Image> grip;
    engine::Ref<engine::Image> handling;
    engine::Ref<engine::Scrollbar> car_thumbnail;
    // Every bus's looks; set by the scene.
    CarCustom* CarData = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Helpers every menu screen uses.
    void BtnClickSound();
    void HidePanels();

    // Panels and settings.
    void OnPlayBtnClick();
    void OnGarageBtnClick();
    void OnShopBtnClick();
    void OnSettingBtnClick();
    void RateUs();
    void OpenLink(const std::string& link);
    void OnQuitBtnClick();
    void OnStorePlayBtnClick();
    void BackBtnFun();
    void WatchVideo();
    void ClaimCoins();
    void cancelopenadd();
    void ChangeControl(int index);
    void change_gear_system(int index);

    // Modes and level grids.
    void SelectParkingMode();
    void SelectDrivingMode();
    void SelectFreeMode();
    void SelectParkingJamMode();
    void SelectLevel(int num);
    void SelectLevel_Driving(int num);
    void FreeLevelAd();
    void FreeLevelDriveAd();
    void OnLevelNextBtnClick();
    void LevelUiUpdate();
    void LevelDrivingUiUpdate();
    void free_levels_rewarded_object_off();
    void driving_levels_rewarded_object_off();

    // Garage.
    void ChangeNext();
    void ChangePrev();
    void CarButtonThumbnails(int x);
    void BuyAnItem();
    // The garage's buy button: asks first when the coins cover the price,
    // shows the not-enough-coins popup when they do not.
    void AskToBuy();
    void FreeCarAd();
    void SelectCar();
    void UpdateUI();
    void ActiveCarModel();
    engine::Routine CarModel(float t);
    engine::Routine UpdateShopUI();
    void specs_value();
    void current_pos();
    // The garage's opening after the click: the main panel's play button runs it too.
    void OpenGarage();

    // Looks: the current bus shows its paint, decal or wrap (a preview when
    // locked), and the garage keeps it when it is unlocked.
    void car_blank_set();
    void car_decal_set();
    void car_wrap_set();

    // Loads the chosen mode's scene in the background; it takes over 4 s later at the earliest.
    engine::Routine LoadYourAsyncScene();
    engine::Routine SceneActivation();
    // The scene LoadYourAsyncScene loads for the current mode flags.
    static const char* ChosenSceneName();

    // Rewarded-ad payouts, tried in this order by the ad service.
    void OnFreeCoinsReward();
    void OnFreeCarReward();
    void OnFreeLevelReward();
    void OnFreeDrivingLevelReward();
    void OnDecalReward();
    void OnWrapReward();

private:
    void RegisterAdHooks();
    void RunFirstRunSetup();
    void ApplyStoredVolumes();
    void ApplyStoredControls();
    void UpdateCashLabels();
    void ApplySettingsSliders();
    void StartLoading();
    // The current bus, or null while the index points past the bus table.
    Cars* CurrentCar();
    void OpenOrSaySo(const std::string& address);
    void HideCurrentModel();
    void SetStrip(float value);
    void SetStripLater(const std::string& name, float value, float delaySeconds);
    void SettleStripOnLastBuses();
    void ShowLook(std::shared_ptr<const engine::Texture> Carinfo::*look, const char* name);
};

}  // namespace menu
