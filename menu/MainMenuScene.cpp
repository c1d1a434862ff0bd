#include "menu/MainMenuScene.h"

#include <fmt/format.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "menu/MenuAssets.h"
#include "menu/MenuManager.h"
#include "shell/ControlScheme.h"
#include "shell/DeploySettings.h"
#include "shell/UiBuilder.h"

namespace menu {
namespace {

constexpr engine::Vector2 kSliderSize{500, 40};
constexpr engine::Vector2 kVolumePosition{0, 160};
constexpr engine::Vector2 kMusicPosition{0, 80};
constexpr engine::Vector2 kSelectorSize{220, 80};
constexpr float kSelectorLeft = -130;
constexpr float kSelectorRight = 130;
constexpr float kControlRow = -40;
constexpr float kGearRow = -150;
constexpr engine::Vector2 kBarPosition{0, -250};
constexpr engine::Vector2 kBarSize{900, 36};
constexpr float kMusicSeconds = 120;
constexpr float kClickSeconds = 0.15f;

constexpr engine::Vector2 kBackPosition{-560, 300};
constexpr engine::Vector2 kBackSize{120, 80};
constexpr engine::Vector2 kCashPosition{520, 300};
constexpr engine::Vector2 kCashSize{200, 60};
constexpr engine::Vector2 kCloseSize{80, 80};
constexpr engine::Vector2 kClosePosition{360, 200};
constexpr engine::Vector2 kWideButton{320, 90};
constexpr engine::Vector2 kSmallButton{220, 80};
constexpr engine::Vector2 kPlayPosition{0, 40};
constexpr engine::Vector2 kPlaySize{360, 120};
constexpr float kMainRow = -120;
constexpr float kMainColumn = 260;
constexpr float kLinkRow = -240;
constexpr float kLinkSpacing = 240;
constexpr engine::Vector2 kMessagePosition{0, 80};
constexpr engine::Vector2 kMessageSize{700, 100};
constexpr engine::Vector2 kPopupActionPosition{0, -100};

engine::Image& Selector(shell::UiBuilder& ui, engine::GameObject& panel, const char* handler, int argument,
                        engine::Vector2 position, std::function<void()> onClick) {
    auto& button = ui.Button(panel, fmt::format("{}:{}", handler, argument), position, kSelectorSize, std::move(onClick));
    return *button.gameObject().GetComponent<engine::Image>();
}

engine::GameObject& Popup(shell::UiBuilder& ui, engine::GameObject& canvas, const char* name, const char* message) {
    auto& popup = ui.Panel(canvas, name, false);
    ui.Label(popup, "Message", message, kMessagePosition, kMessageSize);
    return popup;
}

}  // namespace

void MainMenuScene::Build(engine::Scene& scene) {
    shell::UiBuilder ui(scene);
    auto& canvas = ui.Canvas("Canvas");
    auto& menu = scene.CreateObject("MenuManager").AddComponent<MenuManager>();
    const MenuAssets assets = MenuAssets::Load(MenuAssets::DefaultFile());

    BuildMainPanel(ui, canvas, menu);
    BuildModePanel(ui, canvas, menu);
    BuildParkingGrid(scene, canvas, menu, assets);
    BuildDrivingGrid(scene, canvas, menu, assets);
    BuildSettings(ui, canvas, menu);
    BuildGarage(scene, canvas, menu, assets);
    BuildShopAndQuit(ui, canvas, menu);
    BuildLoading(ui, canvas, menu);
    BuildPopups(ui, canvas, menu);
    BuildSounds(scene, menu);
}

void MainMenuScene::BuildMainPanel(shell::UiBuilder& ui, engine::GameObject& canvas, MenuManager& menu) {
    auto& panel = ui.Panel(canvas, "MainPanel", true);
    menu.MainPanel = &panel;
    // Play leads on into the garage; its start button leads to the modes.
    ui.Button(panel, "OnPlayBtnClick", kPlayPosition, kPlaySize, [&menu] {
        menu.OnPlayBtnClick();
        menu.OpenGarage();
    });
    ui.Button(panel, "OnGarageBtnClick", {-kMainColumn, kMainRow}, kSmallButton, [&menu] { menu.OnGarageBtnClick(); });
    ui.Button(panel, "OnShopBtnClick", {0, kMainRow}, kSmallButton, [&menu] { menu.OnShopBtnClick(); });
    ui.Button(panel, "OnSettingBtnClick", {kMainColumn, kMainRow}, kSmallButton, [&menu] { menu.OnSettingBtnClick(); });
    // Buttons that send the player out of the app skip the app-open ad on the way back.
    ui.Button(panel, "RateUs", {-kLinkSpacing, kLinkRow}, kSmallButton, [&menu] {
        menu.cancelopenadd();
        menu.RateUs();
    });
    float x = 0;
    for (const auto& link : shell::DeploySettings::Current().links) {
        // Copied, not a structured binding: clang's fuzzing build cannot capture one.
        const std::string address = link.second;
        ui.Button(panel, "OpenLink:" + link.first, {x, kLinkRow}, kSmallButton, [&menu, address] {
            menu.cancelopenadd();
            menu.OpenLink(address);
        });
        x += kLinkSpacing;
    }
    CashLabel(ui, panel, menu);
    BackButton(ui, panel, menu);
}

void MainMenuScene::BuildSettings(shell::UiBuilder& ui, engine::GameObject& canvas, MenuManager& menu) {
    auto& panel = ui.Panel(canvas, "SettingsPanel", false);
    menu.SettingsPanel = &panel;
    menu.vol = &ui.Slider(panel, "vol", kVolumePosition, kSliderSize);
    menu.musicSlider = &ui.Slider(panel, "musicSlider", kMusicPosition, kSliderSize);
    using shell::ControlScheme;
    auto& s = menu.selectors;
    s.selectedSprite = "selected";
    s.deSelectedSprite = "deselected";
    s.steeringImage = &Selector(ui, panel, "ChangeControl", ControlScheme::kSteeringWheel, {kSelectorLeft, kControlRow},
                                [&menu] { menu.ChangeControl(ControlScheme::kSteeringWheel); });
    s.ButtonImage = &Selector(ui, panel, "ChangeControl", ControlScheme::kTouchButtons, {kSelectorRight, kControlRow},
                              [&menu] { menu.ChangeControl(ControlScheme::kTouchButtons); });
    s.manual_gear = &Selector(ui, panel, "change_gear_system", ControlScheme::kManualGear, {kSelectorLeft, kGearRow},
                              [&menu] { menu.change_gear_system(ControlScheme::kManualGear); });
    s.auto_gear = &Selector(ui, panel, "change_gear_system", ControlScheme::kAutomaticGear, {kSelectorRight, kGearRow},
                            [&menu] { menu.change_gear_system(ControlScheme::kAutomaticGear); });
    BackButton(ui, panel, menu);
}

void MainMenuScene::BuildShopAndQuit(shell::UiBuilder& ui, engine::GameObject& canvas, MenuManager& menu) {
    auto& shop = ui.Panel(canvas, "ShopPanel", false);
    menu.ShopPanel = &shop;
    ui.Button(shop, "OpenFreeCoins", {}, kWideButton, [&menu] { menu.freeCoinsPanel->SetActive(true); });
    CashLabel(ui, shop, menu);
    BackButton(ui, shop, menu);

    auto& quit = ui.Panel(canvas, "QuitPanel", false);
    menu.QuitPanel = &quit;
    ui.Label(quit, "Message", "Quit the game?", kMessagePosition, kMessageSize);
    ui.Button(quit, "OnQuitBtnClick", kPopupActionPosition, kSmallButton, [&menu] { menu.OnQuitBtnClick(); });
    BackButton(ui, quit, menu);
}

void MainMenuScene::BuildLoading(shell::UiBuilder& ui, engine::GameObject& canvas, MenuManager& menu) {
    auto& loading = ui.Panel(canvas, "LoadingPanel", false);
    menu.LoadingPanel = &loading;
    auto& bar = ui.Image(loading, "LoadingImg", "bar", kBarPosition, kBarSize);
    bar.type = engine::Image::ImageType::Filled;
    bar.SetFillAmount(0);
    menu.LoadingImg = &bar;
}

// Popups come last so they draw over every panel.
void MainMenuScene::BuildPopups(shell::UiBuilder& ui, engine::GameObject& canvas, MenuManager& menu) {
    auto& complete = Popup(ui, canvas, "ParkingCompltPopup", "Every parking level complete!");
    menu.ParkingCompltPopup = &complete;
    CloseButton(ui, complete);

    auto& offer = Popup(ui, canvas, "freeCoinsPanel", "Watch a video for free coins");
    menu.freeCoinsPanel = &offer;
    ui.Button(offer, "WatchVideo", kPopupActionPosition, kWideButton, [&menu] { menu.WatchVideo(); });
    CloseButton(ui, offer);

    auto& claim = Popup(ui, canvas, "rewardedCoinsPanel", "You earned free coins");
    menu.rewardedCoinsPanel = &claim;
    ui.Button(claim, "ClaimCoins", kPopupActionPosition, kWideButton, [&menu] {
        menu.ClaimCoins();
        menu.rewardedCoinsPanel->SetActive(false);
        menu.freeCoinsPanel->SetActive(false);
    });

    auto& parkingOffer = Popup(ui, canvas, "rewardedLevelsPanel", "Watch a video to open the next level");
    menu.rewardedLevelsPanel = &parkingOffer;
    ui.Button(parkingOffer, "FreeLevelAd", kPopupActionPosition, kWideButton, [&menu] { menu.FreeLevelAd(); });
    CloseButton(ui, parkingOffer);

    auto& drivingOffer = Popup(ui, canvas, "rewardedLevelsPanel2", "Watch a video to open the next level");
    menu.rewardedLevelsPanel2 = &drivingOffer;
    ui.Button(drivingOffer, "FreeLevelDriveAd", kPopupActionPosition, kWideButton,
              [&menu] { menu.FreeLevelDriveAd(); });
    CloseButton(ui, drivingOffer);

    auto& noCoins = Popup(ui, canvas, "notEnoghCoinsPanel", "Not enough coins");
    menu.notEnoghCoinsPanel = &noCoins;
    CloseButton(ui, noCoins);
}

void MainMenuScene::BuildSounds(engine::Scene& scene, MenuManager& menu) {
    auto& music = scene.CreateObject("musicSourc").AddComponent<engine::AudioSource>();
    music.clip = engine::AudioClip::Named("menu_music", kMusicSeconds);
    music.loop = true;
    music.playOnAwake = true;
    music.ignoreListenerVolume = true;
    menu.musicSourc = &music;
    menu.BtnClickSource = &scene.CreateObject("BtnClickSource").AddComponent<engine::AudioSource>();
    menu.BtnClip = engine::AudioClip::Named("button_click", kClickSeconds);
}

void MainMenuScene::BackButton(shell::UiBuilder& ui, engine::GameObject& panel, MenuManager& menu) {
    ui.Button(panel, "BackBtnFun", kBackPosition, kBackSize, [&menu] { menu.BackBtnFun(); });
}

void MainMenuScene::CashLabel(shell::UiBuilder& ui, engine::GameObject& panel, MenuManager& menu) {
    menu.CashTxt.push_back(&ui.Label(panel, "CashTxt", "0", kCashPosition, kCashSize));
}

void MainMenuScene::CloseButton(shell::UiBuilder& ui, engine::GameObject& popup) {
    ui.Button(popup, "Close", kClosePosition, kCloseSize, [&popup] { popup.SetActive(false); });
}

engine::GameObject& MainMenuScene::Group(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                                         engine::Vector2 position, engine::Vector2 size) {
    auto& group = scene.CreateObject(name, &parent);
    auto& rect = group.AddComponent<engine::RectTransform>();
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return group;
}

}  // namespace menu
