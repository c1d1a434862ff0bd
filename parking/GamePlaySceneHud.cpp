#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "menu/PausePanel.h"
#include "parking/GamePlayScene.h"
#include "parking/GamePlay_Manager.h"
#include "parking/LevelSkipper.h"
#include "shell/ControlScheme.h"
#include "shell/UiBuilder.h"

namespace parking {
namespace {

using engine::Vector2;

constexpr Vector2 kSmallButton{120, 80};
constexpr Vector2 kWideButton{320, 90};
constexpr Vector2 kCaptionSize{400, 60};
constexpr Vector2 kLevelCaptionPosition{0, 320};
constexpr float kTopRow = 310;
constexpr float kLeftColumn = -570;
constexpr float kRightColumn = 570;
constexpr float kColumnStep = 140;
constexpr float kRowStep = 100;
constexpr Vector2 kControlsPosition{0, -280};
constexpr Vector2 kControlsSize{1200, 160};
constexpr Vector2 kTutorialPosition{0, 100};
constexpr Vector2 kTutorialSize{600, 200};
constexpr Vector2 kMirrorFramePosition{0, 260};
constexpr Vector2 kMirrorFrameSize{400, 170};
constexpr Vector2 kMirrorClosePosition{220, 60};
constexpr Vector2 kSelectorSize{160, 70};
constexpr float kSelectorRow = -150;
constexpr Vector2 kSliderSize{500, 40};
constexpr Vector2 kVolumePosition{0, 160};
constexpr Vector2 kMusicPosition{0, 80};
constexpr float kActionRow = -160;
constexpr float kActionSpacing = 340;
constexpr Vector2 kCashPosition{0, 120};
constexpr Vector2 kOfferPosition{0, 20};
constexpr Vector2 kArrowPosition{200, 20};
constexpr Vector2 kArrowSize{80, 80};
constexpr Vector2 kSkipPosition{0, 40};
constexpr Vector2 kSkipCaptionSize{160, 60};
constexpr float kSkipCaptionSpacing = 120;
constexpr float kSlowMotion = 0.5f;
constexpr float kNormalSpeed = 1;
constexpr Vector2 kBarPosition{0, -250};
constexpr Vector2 kBarSize{900, 36};

engine::GameObject& Overlay(shell::UiBuilder& ui, engine::GameObject& parent, const char* name, const char* text,
                            bool shown) {
    auto& overlay = ui.Image(parent, name, name, kTutorialPosition, kTutorialSize);
    overlay.raycastTarget = false;
    ui.Label(overlay.gameObject(), "Text", text, {}, kTutorialSize);
    overlay.gameObject().SetActive(shown);
    return overlay.gameObject();
}

engine::Ref<engine::Image> Selector(shell::UiBuilder& ui, engine::GameObject& panel, const char* handler, int argument,
                                    Vector2 position, std::function<void()> onClick) {
    auto& button = ui.Button(panel, fmt::format("{}:{}", handler, argument), position, kSelectorSize, std::move(onClick));
    return button.gameObject().GetComponent<engine::Image>();
}

engine::Text& CashText(shell::UiBuilder& ui, engine::GameObject& panel, GamePlay_Manager& manager) {
    auto& cash = ui.Label(panel, "CashTxt", "0", kCashPosition, kCaptionSize);
    manager.CashTxt.emplace_back(&cash);
    return cash;
}

}  // namespace

void GamePlayScene::BuildHud(shell::UiBuilder& ui, engine::GameObject& canvas, GamePlay_Manager& m) {
    auto& hud = ui.Panel(canvas, "GamePlayPanel", true);
    hud.GetComponent<engine::Image>()->raycastTarget = false;
    m.GamePlayPanel = &hud;
    m.levelNumber = &ui.Label(hud, "levelNumber", "", kLevelCaptionPosition, kCaptionSize);
    ui.Button(hud, "OnPause", {kLeftColumn, kTopRow}, kSmallButton, [&m] { m.OnPause(); });
    ui.Button(hud, "RespawnCar", {kLeftColumn + kColumnStep, kTopRow}, kSmallButton, [&m] { m.RespawnCar(); });
    ui.Button(hud, "ReverseON", {kLeftColumn + 2 * kColumnStep, kTopRow}, kSmallButton, [&m] { m.ReverseON(); });
    ui.Button(hud, "changeCameraView", {kRightColumn, kTopRow}, kSmallButton, [&m] { m.changeCameraView(); });
    ui.Button(hud, "heightadjustcamera", {kRightColumn - kColumnStep, kTopRow}, kSmallButton,
              [&m] { m.heightadjustcamera(); });
    ui.Button(hud, fmt::format("ChangeTimeScale:{}", kSlowMotion), {kRightColumn, kTopRow - kRowStep}, kSmallButton,
              [&m] { m.ChangeTimeScale(kSlowMotion); });
    ui.Button(hud, fmt::format("ChangeTimeScale:{}", kNormalSpeed), {kRightColumn - kColumnStep, kTopRow - kRowStep},
              kSmallButton, [&m] { m.ChangeTimeScale(kNormalSpeed); });

    auto& mirror = ui.Image(hud, "ReverseCamImg", "mirror_frame", kMirrorFramePosition, kMirrorFrameSize);
    mirror.raycastTarget = false;
    ui.Button(mirror.gameObject(), "ReverseOFF", kMirrorClosePosition, kSmallButton, [&m] { m.ReverseOFF(); });
    mirror.gameObject().SetActive(false);
    m.ReverseCamImg = &mirror.gameObject();

    auto& controls = ui.Image(hud, "controlsBtn", "", kControlsPosition, kControlsSize);
    controls.raycastTarget = false;
    auto& gearUp = ui.Button(controls.gameObject(), "GearUp", {kRightColumn, 0}, kSmallButton,
                             [&m] { m.ShiftFromForward(); });
    auto& gearDown = ui.Button(controls.gameObject(), "GearDown", {kRightColumn, 0}, kSmallButton,
                               [&m] { m.ShiftFromReverse(); });
    gearDown.gameObject().SetActive(false);
    m.selectors.GearUp = &gearUp.gameObject();
    m.selectors.GearDown = &gearDown.gameObject();

    m.RaceToturial = &Overlay(ui, hud, "RaceToturial", "Drive into the parking bay", true);
    m.GearToturial = &Overlay(ui, hud, "GearToturial", "Shift into reverse to back into the bay", false);
    BuildHudSelectors(ui, hud, m);
}

void GamePlayScene::BuildHudSelectors(shell::UiBuilder& ui, engine::GameObject& panel, GamePlay_Manager& m) {
    using shell::ControlScheme;
    auto& s = m.selectors;
    s.selectedSprite = "selected";
    s.deSelectedSprite = "deselected";
    s._selected = "selected";
    s.not_selected = "deselected";
    s.steer_img_gp = Selector(ui, panel, "Control", ControlScheme::kSteeringWheel, {kLeftColumn, kSelectorRow},
                              [&m] { m.Control(ControlScheme::kSteeringWheel); });
    s.button_img_gp = Selector(ui, panel, "Control", ControlScheme::kTouchButtons,
                               {kLeftColumn, kSelectorRow - kRowStep}, [&m] { m.Control(ControlScheme::kTouchButtons); });
    s.manual_gear = Selector(ui, panel, "change_gear_system", ControlScheme::kManualGear,
                             {kLeftColumn + 2 * kColumnStep, kSelectorRow},
                             [&m] { m.change_gear_system(ControlScheme::kManualGear); });
    s.auto_gear = Selector(ui, panel, "change_gear_system", ControlScheme::kAutomaticGear,
                           {kLeftColumn + 2 * kColumnStep, kSelectorRow - kRowStep},
                           [&m] { m.change_gear_system(ControlScheme::kAutomaticGear); });
}

void GamePlayScene::BuildPausePanel(shell::UiBuilder& ui, engine::GameObject& canvas, GamePlay_Manager& m) {
    auto& panel = ui.Panel(canvas, "PausePanel", false);
    m.PausePanel = &panel;
    m.vol = &ui.Slider(panel, "vol", kVolumePosition, kSliderSize);
    m.musicSlider = &ui.Slider(panel, "musicSlider", kMusicPosition, kSliderSize);
    auto& sliders = panel.AddComponent<menu::PausePanel>();
    sliders.vol = m.vol;
    sliders.musicSlider = m.musicSlider;
    ui.Button(panel, "OnResume", {-kActionSpacing, kActionRow}, kWideButton, [&m] { m.OnResume(); });
    ui.Button(panel, "Restart", {0, kActionRow}, kWideButton, [&m] { m.Restart(); });
    ui.Button(panel, "OnHome", {kActionSpacing, kActionRow}, kWideButton, [&m] { m.OnHome(); });
}

void GamePlayScene::BuildFailPanel(shell::UiBuilder& ui, engine::GameObject& canvas, GamePlay_Manager& m) {
    auto& panel = ui.Panel(canvas, "FailPanel", false);
    m.FailPanel = &panel;
    ui.Label(panel, "Title", "LEVEL FAILED", kLevelCaptionPosition, kCaptionSize);
    CashText(ui, panel, m);
    auto& skip = ui.Image(panel, "LevelSkipper", "", kSkipPosition, kWideButton);
    auto& skipper = skip.gameObject().AddComponent<LevelSkipper>();
    skipper.current_level_no = &ui.Label(skip.gameObject(), "current_level_no", "", {-kSkipCaptionSpacing, 0}, kSkipCaptionSize);
    skipper.next_level_no = &ui.Label(skip.gameObject(), "next_level_no", "", {kSkipCaptionSpacing, 0}, kSkipCaptionSize);
    ui.Button(skip.gameObject(), "WatchVideo", {}, kSmallButton, [&m] { m.WatchVideo(); });
    LeaveButtons(ui, panel, m);
}

void GamePlayScene::BuildCompletePanel(shell::UiBuilder& ui, engine::GameObject& canvas, GamePlay_Manager& m) {
    auto& panel = ui.Panel(canvas, "CompletePanel", false);
    m.CompletePanel = &panel;
    ui.Label(panel, "Title", "LEVEL COMPLETE", kLevelCaptionPosition, kCaptionSize);
    CashText(ui, panel, m);
    auto& offer = ui.Image(panel, "twoXReward", "", kOfferPosition, kWideButton);
    m.twoXReward = &offer.gameObject().AddComponent<engine::CanvasGroup>();
    m.RewardTxt = &ui.Label(offer.gameObject(), "RewardTxt", "0", {-kSkipCaptionSpacing, 0}, kSkipCaptionSize);
    m._double_Levels_score =
        &ui.Label(offer.gameObject(), "_double_Levels_score", "", {kSkipCaptionSpacing, 0}, kSkipCaptionSize);
    m.RewardDoubleBtn = &ui.Button(offer.gameObject(), "WatchVideo", {}, kSmallButton, [&m] { m.WatchVideo(); })
                             .gameObject();
    auto& arrow = ui.Image(offer.gameObject(), "RewardArrow", "arrow", kArrowPosition, kArrowSize);
    m.RewardArrow = &arrow.gameObject().AddComponent<engine::Animator>();
    ui.Button(panel, "OnNext", {kActionSpacing, kActionRow - kRowStep}, kWideButton, [&m] { m.OnNext(); });
    LeaveButtons(ui, panel, m);
    auto& stars = canvas.scene().CreateObject("StarEffect");
    stars.AddComponent<engine::ParticleSystem>().kind = engine::ParticleKind::Stars;
    stars.SetActive(false);
    m.StarEffect = &stars;
}

void GamePlayScene::LeaveButtons(shell::UiBuilder& ui, engine::GameObject& panel, GamePlay_Manager& m) {
    ui.Button(panel, "Restart", {-kActionSpacing, kActionRow}, kWideButton, [&m] { m.Restart(); });
    ui.Button(panel, "OnHome", {0, kActionRow}, kWideButton, [&m] { m.OnHome(); });
    ui.Button(panel, "OnLevels", {kActionSpacing, kActionRow}, kWideButton, [&m] { m.OnLevels(); });
}

void GamePlayScene::BuildLoadingPanel(shell::UiBuilder& ui, engine::GameObject& canvas, GamePlay_Manager& m) {
    auto& loading = ui.Panel(canvas, "loadingPanel", false);
    ui.Image(loading, "LoadingImg", "bar", kBarPosition, kBarSize);
    m.loadingPanel = &loading;
}

}  // namespace parking
