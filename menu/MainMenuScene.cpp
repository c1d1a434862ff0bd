#include "menu/MainMenuScene.h"

#include <fmt/format.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "menu/MenuManager.h"
#include "shell/ControlScheme.h"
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

engine::Image& Selector(shell::UiBuilder& ui, engine::GameObject& panel, const char* handler, int argument,
                        engine::Vector2 position, std::function<void()> onClick) {
    auto& button = ui.Button(panel, fmt::format("{}:{}", handler, argument), position, kSelectorSize, std::move(onClick));
    return *button.gameObject().GetComponent<engine::Image>();
}

void BuildSettings(shell::UiBuilder& ui, engine::GameObject& panel, MenuManager& menu) {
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
}

}  // namespace

void MainMenuScene::Build(engine::Scene& scene) {
    shell::UiBuilder ui(scene);
    auto& canvas = ui.Canvas("Canvas");
    auto& menu = scene.CreateObject("MenuManager").AddComponent<MenuManager>();

    menu.MainPanel = &ui.Panel(canvas, "MainPanel", true);
    menu.ModePanel = &ui.Panel(canvas, "ModePanel", false);
    menu.LevelPanel = &ui.Panel(canvas, "LevelPanel", false);
    menu.LevelPanel_Driving = &ui.Panel(canvas, "LevelPanel_Driving", false);
    auto& settings = ui.Panel(canvas, "SettingsPanel", false);
    menu.SettingsPanel = &settings;
    BuildSettings(ui, settings, menu);
    menu.StorePanel = &ui.Panel(canvas, "StorePanel", false);
    menu.ShopPanel = &ui.Panel(canvas, "ShopPanel", false);
    auto& loading = ui.Panel(canvas, "LoadingPanel", false);
    menu.LoadingPanel = &loading;
    auto& bar = ui.Image(loading, "LoadingImg", "bar", kBarPosition, kBarSize);
    bar.type = engine::Image::ImageType::Filled;
    bar.SetFillAmount(0);
    menu.LoadingImg = &bar;
    menu.QuitPanel = &ui.Panel(canvas, "QuitPanel", false);
    menu.ParkingCompltPopup = &ui.Panel(canvas, "ParkingCompltPopup", false);

    auto& music = scene.CreateObject("musicSourc").AddComponent<engine::AudioSource>();
    music.clip = engine::AudioClip::Named("menu_music", kMusicSeconds);
    music.loop = true;
    music.playOnAwake = true;
    music.ignoreListenerVolume = true;
    menu.musicSourc = &music;
}

}  // namespace menu
