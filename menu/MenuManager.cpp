/*
 * Runs the main menu's start-up, its per-frame work and the loading of the chosen scene. Start
 * brings global engine state and stored settings into line, then shows whatever the last session
 * asked for. Update refreshes coin labels, stores slider values while settings are open, and moves
 * the loading bar. Loading is two routines sharing asyncLoad: one waits for the load, the other
 * holds the new scene back while an ad is shown.
 */
#include "menu/MenuManager.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/core/Application.h"
#include "engine/core/Assets.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "menu/Customization.h"
#include "services/AdsManager.h"
#include "services/Shortcuts.h"
#include "shell/BuildList.h"
#include "shell/Coins.h"
#include "shell/ControlScheme.h"

namespace menu {
namespace {

using services::Prefs;
using services::Show;

constexpr float kFullVolume = 1.0f;
constexpr double kHoldBackSeconds = 1.0;
constexpr double kInterstitialSeconds = 3.0;

}  // namespace

// ResetSession repeats these starting values; change both together.
bool MenuManager::isMenuLoaded = false;
bool MenuManager::IsNext = false;
int MenuManager::LevelNum = 0;
int MenuManager::LevelNum2 = 0;
engine::Ref<MenuManager> MenuManager::instance;
bool MenuManager::ParkingMode = false;
bool MenuManager::DrivingMode = false;
bool MenuManager::ParkingJam = false;
int MenuManager::currentItemIndex = 0;

void MenuManager::ResetSession() {
    isMenuLoaded = false;
    IsNext = false;
    LevelNum = 0;
    LevelNum2 = 0;
    instance.reset();
    ParkingMode = false;
    DrivingMode = false;
    ParkingJam = false;
    currentItemIndex = 0;
    Customization::ResetSession();
}

void MenuManager::Awake() { ActiveCarModel(); }

void MenuManager::Start() {
    isMenuLoaded = true;
    engine::Assets::Get().ReleaseUnused();
    // Time scale and the listener's pause further down are global, so a value left by the previous
    // scene would carry over into the menu.
    engine::Time::Get().SetTimeScale(1);
    instance = this;
    RegisterAdHooks();
    engine::AudioListener::Get().SetPause(false);
    // Has to precede ApplyStoredVolumes, which reads the values it writes.
    RunFirstRunSetup();
    if (Prefs().GetInt("parking") == 1) {
        ParkingCompltPopup->SetActive(true);
        // Clearing the flag makes the popup appear once per request; IsNext below is used up the
        // same way.
        Prefs().SetInt("parking", 0);
    }
    if (IsNext) {
        HidePanels();
        LevelPanel->SetActive(true);
        IsNext = false;
    }
    ApplyStoredVolumes();
    auto& app = engine::Application::Get();
    app.sleepTimeout = engine::Application::kNeverSleep;
    app.orientation = engine::ScreenOrientation::LandscapeLeft;
    ApplyStoredControls();
    services::AdsManager::Instance->ShowBannerAd();
    // current_pos comes after this so that it finds the stored bus index.
    currentItemIndex = Prefs().GetInt("currentPlayer");
    current_pos();
    services::AdsManager::Instance->QualityChange(services::AdsManager::kMenuQualityCode);
}

void MenuManager::RunFirstRunSetup() {
    // Relies on an unset key reading as 0. Later starts stop here and keep the player's volumes.
    if (Prefs().GetInt("once1") != 0) return;
    Prefs().SetInt("sound", 0);
    Prefs().SetFloat("volume", kFullVolume);
    Prefs().SetFloat("music", kFullVolume);
    Prefs().SetInt("once1", 1);
}

void MenuManager::ApplyStoredVolumes() {
    const float volume = Prefs().GetFloat("volume");
    const float music = Prefs().GetFloat("music");
    // The sliders must match the store before the settings panel opens, because
    // ApplySettingsSliders writes their values back on each frame it is open.
    if (musicSlider) musicSlider->SetValue(music);
    if (vol) vol->SetValue(volume);
    // The music level depends on the music slider alone.
    if (musicSourc) musicSourc->ignoreListenerVolume = true;
    engine::AudioListener::Get().SetVolume(volume);
    if (musicSourc) musicSourc->volume = music;
}

void MenuManager::ApplyStoredControls() {
    // The "Control" key stands for both settings: without it, a stored gear is overwritten too.
    if (!Prefs().HasKey("Control")) {
        Prefs().SetInt("Control", shell::ControlScheme::kSteeringWheel);
        Prefs().SetInt("gear", shell::ControlScheme::kManualGear);
    }
    ChangeControl(Prefs().GetInt("Control"));
    change_gear_system(Prefs().GetInt("gear"));
}

void MenuManager::Update() {
    if (engine::Application::Get().TakeFailedOpen() && linkNotice) linkNotice->Show(kLinkFailedNotice);
    UpdateCashLabels();
    ApplySettingsSliders();
    if (!LoadingPanel || !LoadingPanel->activeInHierarchy() || !asyncLoad || !LoadingImg) return;
    // Covers a share of the remaining distance equal to the frame time: from 0.2 towards 0.9 with
    // 0.1 s gives 0.2 + 0.7 * 0.1 = 0.27. The clamp to 1 stops a long frame from overshooting.
    const float t = std::clamp(engine::Time::Get().deltaTime(), 0.0f, 1.0f);
    const float fill = LoadingImg->fillAmount();
    LoadingImg->SetFillAmount(fill + (asyncLoad->progress() - fill) * t);
}

void MenuManager::UpdateCashLabels() {
    const std::string cash = std::to_string(shell::Coins::Balance());
    for (const auto& label : CashTxt)
        if (label) label->text = cash;
}

// Only the open settings panel writes the volumes, so they are stored the
// moment a slider moves and never while the player is elsewhere.
void MenuManager::ApplySettingsSliders() {
    // Past this point both sliders and the music source are used untested, so a menu with a
    // settings panel has to set all three.
    if (!SettingsPanel || !SettingsPanel->activeInHierarchy()) return;
    engine::AudioListener::Get().SetVolume(vol->value());
    Prefs().SetFloat("volume", vol->value());
    musicSourc->volume = musicSlider->value();
    Prefs().SetFloat("music", musicSlider->value());
}

// Shows nothing itself; a caller opens its own panel afterwards, as Start does for the parking
// grid.
void MenuManager::HidePanels() {
    for (const auto* panel : {&MainPanel, &ModePanel, &LevelPanel_Driving, &LevelPanel, &SettingsPanel, &StorePanel,
                              &ShopPanel, &LoadingPanel, &QuitPanel})
        Show(*panel, false);
}

void MenuManager::ChangeControl(int index) { shell::ControlScheme::MarkControl(selectors, index); }

void MenuManager::change_gear_system(int index) { shell::ControlScheme::ApplyGear(selectors, index); }

// The flags have a precedence: parking beats the others, and the puzzle scene needs driving off.
// With ParkingJam and DrivingMode both set, or no flag at all, the driving scene is chosen.
const char* MenuManager::ChosenSceneName() {
    if (ParkingMode) return shell::kParkingScene;
    if (!DrivingMode && ParkingJam) return shell::kPuzzleScene;
    return shell::kDrivingScene;
}

engine::Routine MenuManager::LoadYourAsyncScene() {
    // Assigned before SceneActivation starts, which dereferences it at once.
    asyncLoad = engine::SceneManager::Get().LoadSceneAsync(ChosenSceneName());
    StartRoutine(SceneActivation());
    while (!asyncLoad->isDone()) co_await engine::NextFrame{};
}

engine::Routine MenuManager::SceneActivation() {
    // Keeps a quickly loaded scene from taking over during the waits: 1 s, then 3 s for the ad, 4
    // s together. Until it is set back to true the load cannot complete, so LoadYourAsyncScene
    // keeps waiting too.
    asyncLoad->allowSceneActivation = false;
    co_await engine::WaitSeconds{kHoldBackSeconds};
    services::AdsManager::Instance->HideBannerAd();
    services::AdsManager::Instance->ShowInterstitialLoading();
    co_await engine::WaitSeconds{kInterstitialSeconds};
    asyncLoad->allowSceneActivation = true;
}

}  // namespace menu
