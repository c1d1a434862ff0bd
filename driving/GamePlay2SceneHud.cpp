#include <fmt/format.h>

#include "driving/GamePlay2Scene.h"
#include "driving/Gameplay.h"
#include "driving/TaxiModeCompleteion.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "menu/PausePanel.h"
#include "shell/ControlScheme.h"
#include "shell/UiBuilder.h"

namespace driving {
namespace {

using engine::Vector2;

constexpr Vector2 kSmallButton{120, 80};
constexpr Vector2 kWideButton{320, 90};
constexpr Vector2 kCaptionSize{400, 60};
constexpr Vector2 kTitlePosition{0, 250};
constexpr Vector2 kLevelCaptionPosition{0, 320};
constexpr float kTopRow = 310;
constexpr float kLeftColumn = -570;
constexpr float kColumnStep = 140;
constexpr float kRowStep = 100;
constexpr Vector2 kSpeedPosition{0, -300};
constexpr Vector2 kSpeedSize{200, 70};
constexpr Vector2 kCoinBoxPosition{-200, 320};
constexpr Vector2 kCoinBoxSize{220, 60};
constexpr Vector2 kNotificationPosition{0, 200};
constexpr Vector2 kNotificationSize{700, 70};
constexpr float kNotificationSeconds = 0.25f;
constexpr Vector2 kSkipPosition{560, -300};
constexpr Vector2 kMessageSize{800, 120};
constexpr Vector2 kReasonPosition{0, 180};
constexpr Vector2 kSelectorSize{160, 70};
constexpr float kSelectorRow = -150;
constexpr float kPedalColumn = 560;
constexpr Vector2 kSliderSize{500, 40};
constexpr Vector2 kMusicPosition{0, 80};
constexpr float kActionRow = -160;
constexpr float kActionSpacing = 340;
constexpr Vector2 kCashPosition{0, 120};
constexpr Vector2 kOfferPosition{0, 20};
constexpr Vector2 kArrowPosition{200, 20};
constexpr Vector2 kArrowSize{80, 80};
constexpr Vector2 kOfferCaptionSize{160, 60};
constexpr float kOfferCaptionSpacing = 120;
constexpr Vector2 kBarPosition{0, -250};
constexpr Vector2 kBarSize{900, 36};
constexpr engine::Color kGreyNext{0.6f, 0.6f, 0.6f, 0.6f};

engine::Ref<engine::Image> Selector(shell::UiBuilder& ui, engine::GameObject& panel, const char* handler, int argument,
                                    Vector2 position, std::function<void()> onClick) {
    auto& button = ui.Button(panel, fmt::format("{}:{}", handler, argument), position, kSelectorSize, std::move(onClick));
    return button.gameObject().GetComponent<engine::Image>();
}

void CashText(shell::UiBuilder& ui, engine::GameObject& panel, Gameplay& g) {
    g.CashTxt.emplace_back(&ui.Label(panel, "CashTxt", "0", kCashPosition, kCaptionSize));
}

// The banner grows in on "show" and shrinks away when it is cleared.
void AddNotificationClips(engine::Animator& animator, engine::Transform& banner) {
    const auto clip = [&](const char* name, engine::Vector3 from, engine::Vector3 to) {
        engine::AnimationClip c;
        c.name = name;
        c.duration = kNotificationSeconds;
        c.tracks.push_back({&banner, engine::AnimationClip::Property::LocalScale, {{0, from}, {kNotificationSeconds, to}}});
        return c;
    };
    animator.AddClip(clip("NotificationIn", {}, engine::Vector3::one()));
    animator.AddClip(clip("NotificationOut", engine::Vector3::one(), {}));
    animator.BindBool("show", true, "NotificationIn");
    animator.BindBool("show", false, "NotificationOut");
    banner.localScale = {};
}

void LeaveButtons(shell::UiBuilder& ui, engine::GameObject& panel, Gameplay& g) {
    ui.Button(panel, "restart", {-kActionSpacing, kActionRow}, kWideButton, [&g] { g.restart(); });
    ui.Button(panel, "onMenu", {0, kActionRow}, kWideButton, [&g] { g.onMenu(); });
}

}  // namespace

void GamePlay2Scene::BuildHud(shell::UiBuilder& ui, engine::GameObject& canvas, Gameplay& g) {
    auto& hud = ui.Panel(canvas, "GameplayPanel", false);
    hud.GetComponent<engine::Image>()->raycastTarget = false;
    g.GameplayPanel = &hud;
    auto& title = ui.Image(hud, "LevelTitle", "", kLevelCaptionPosition, kCaptionSize);
    title.raycastTarget = false;
    g.levelNumber = &ui.Label(title.gameObject(), "levelNumber", "", {}, kCaptionSize);
    title.gameObject().SetActive(false);
    ui.Button(hud, "OnPause", {kLeftColumn, kTopRow}, kSmallButton, [&g] { g.OnPause(); });
    ui.Button(hud, "Respawn", {kLeftColumn + kColumnStep, kTopRow}, kSmallButton, [&g] { g.Respawn(); });
    ui.Button(hud, "respawn_player", {kLeftColumn + 2 * kColumnStep, kTopRow}, kSmallButton, [&g] { g.respawn_player(); });
    ui.Button(hud, "EngineOn", {kLeftColumn, kTopRow - kRowStep}, kSmallButton, [&g] { g.EngineOn(); });
    ui.Button(hud, "changeCameraView", {kLeftColumn + kColumnStep, kTopRow - kRowStep}, kSmallButton,
              [&g] { g.changeCameraView(); });
    ui.Button(hud, "HideBanner", {kLeftColumn + 2 * kColumnStep, kTopRow - kRowStep}, kSmallButton,
              [&g] { g.HideBanner(); });
    g.KMH = &ui.Label(hud, "KMH", "0", kSpeedPosition, kSpeedSize);
    auto& coins = ui.Image(hud, "currency_box", "coin_box", kCoinBoxPosition, kCoinBoxSize);
    coins.raycastTarget = false;
    g.currency_box = &coins.gameObject();
    g.currency_text = &ui.Label(coins.gameObject(), "currency_text", "0", {}, kCoinBoxSize);
    auto& banner = ui.Image(canvas, "Notification", "notification", kNotificationPosition, kNotificationSize);
    banner.raycastTarget = false;
    ui.Label(banner.gameObject(), "NotificationText", "", {}, kNotificationSize);
    g.Notification = &banner.gameObject().AddComponent<engine::Animator>();
    AddNotificationClips(*g.Notification, banner.gameObject().transform());
    BuildHudSelectors(ui, hud, g);
}

void GamePlay2Scene::BuildHudSelectors(shell::UiBuilder& ui, engine::GameObject& panel, Gameplay& g) {
    using shell::ControlScheme;
    auto& s = g.selectors;
    s.selectedSprite = "selected";
    s.deSelectedSprite = "deselected";
    s._selected = "selected";
    s.not_selected = "deselected";
    s.steer_img_gp = Selector(ui, panel, "Control", ControlScheme::kSteeringWheel, {kLeftColumn, kSelectorRow},
                              [&g] { g.Control(ControlScheme::kSteeringWheel); });
    s.button_img_gp = Selector(ui, panel, "Control", ControlScheme::kTouchButtons, {kLeftColumn, kSelectorRow - kRowStep},
                               [&g] { g.Control(ControlScheme::kTouchButtons); });
    ui.Button(panel, "changeControl", {kLeftColumn + kColumnStep, kSelectorRow}, kSmallButton, [&g] { g.changeControl(); });
    s.manual_gear = Selector(ui, panel, "change_gear_system", ControlScheme::kManualGear,
                             {kLeftColumn + 2 * kColumnStep, kSelectorRow},
                             [&g] { g.change_gear_system(ControlScheme::kManualGear); });
    s.auto_gear = Selector(ui, panel, "change_gear_system", ControlScheme::kAutomaticGear,
                           {kLeftColumn + 2 * kColumnStep, kSelectorRow - kRowStep},
                           [&g] { g.change_gear_system(ControlScheme::kAutomaticGear); });
    // The manual shift pair: each shows the gear the bus is in; a press shifts to the other.
    auto& up = ui.Button(panel, "GearUp", {kPedalColumn, kSelectorRow}, kSmallButton, [&g] {
        if (!g.myPlayer) return;
        g.myPlayer->GearDown();
        const bool forward = g.myPlayer->direction() > 0;
        g.selectors.GearUp->SetActive(forward);
        g.selectors.GearDown->SetActive(!forward);
    });
    auto& down = ui.Button(panel, "GearDown", {kPedalColumn, kSelectorRow}, kSmallButton, [&g] {
        if (!g.myPlayer) return;
        g.myPlayer->GearUp();
        g.selectors.GearUp->SetActive(true);
        g.selectors.GearDown->SetActive(false);
    });
    up.gameObject().SetActive(false);
    down.gameObject().SetActive(false);
    s.GearUp = &up.gameObject();
    s.GearDown = &down.gameObject();
}

void GamePlay2Scene::BuildIntroPanels(shell::UiBuilder& ui, engine::GameObject& canvas, Gameplay& g) {
    g.skip = &ui.Button(canvas, "skipAnimation", kSkipPosition, kSmallButton, [&g] { g.skipAnimation(); }).gameObject();
    auto& message = ui.Panel(canvas, "signMessage", false);
    ui.Label(message, "Text", "Pick up the passengers at the green stop and drive them along the route.",
             kTitlePosition, kMessageSize);
    ui.Button(message, "StartGame", {0, kActionRow}, kWideButton, [&g] { g.StartGame(); });
    g.signMessage = &message;
    auto& fade = ui.Image(canvas, "fadeOutImg", "fade", {}, {});
    fade.raycastTarget = false;
    fade.gameObject().SetActive(false);
    g.fadeOutImg = &fade.gameObject();
}

void GamePlay2Scene::BuildPausePanel(shell::UiBuilder& ui, engine::GameObject& canvas, Gameplay& g) {
    auto& panel = ui.Panel(canvas, "pausePanel", false);
    g.pausePanel = &panel;
    ui.Label(panel, "Title", "PAUSED", kTitlePosition, kCaptionSize);
    g.musicSlider = &ui.Slider(panel, "musicSlider", kMusicPosition, kSliderSize);
    panel.AddComponent<menu::PausePanel>().musicSlider = g.musicSlider;
    ui.Button(panel, "onResume", {kActionSpacing, kActionRow}, kWideButton, [&g] { g.onResume(); });
    LeaveButtons(ui, panel, g);
}

void GamePlay2Scene::BuildFailPanel(shell::UiBuilder& ui, engine::GameObject& canvas, Gameplay& g) {
    auto& panel = ui.Panel(canvas, "failPanel", false);
    g.failPanel = &panel;
    ui.Label(panel, "Title", "LEVEL FAILED", kLevelCaptionPosition, kCaptionSize);
    g.failReason = &ui.Label(panel, "failReason", "", kReasonPosition, kMessageSize);
    CashText(ui, panel, g);
    LeaveButtons(ui, panel, g);
}

void GamePlay2Scene::BuildCompletePanel(shell::UiBuilder& ui, engine::GameObject& canvas, Gameplay& g) {
    auto& panel = ui.Panel(canvas, "completePanel", false);
    g.completePanel = &panel;
    ui.Label(panel, "Title", "LEVEL COMPLETE", kLevelCaptionPosition, kCaptionSize);
    CashText(ui, panel, g);
    auto& offer = ui.Image(panel, "twoXReward", "", kOfferPosition, kWideButton);
    g.twoXReward = &offer.gameObject().AddComponent<engine::CanvasGroup>();
    g.RewardTxt = &ui.Label(offer.gameObject(), "RewardTxt", "0", {-kOfferCaptionSpacing, 0}, kOfferCaptionSize);
    g._double_Levels_score =
        &ui.Label(offer.gameObject(), "_double_Levels_score", "", {kOfferCaptionSpacing, 0}, kOfferCaptionSize);
    g.RewardDoubleBtn =
        &ui.Button(offer.gameObject(), "WatchVideo", {}, kSmallButton, [&g] { g.WatchVideo(); }).gameObject();
    auto& arrow = ui.Image(offer.gameObject(), "RewardArrow", "arrow", kArrowPosition, kArrowSize);
    g.RewardArrow = &arrow.gameObject().AddComponent<engine::Animator>();
    auto& next = ui.Button(panel, "onNext", {kActionSpacing, kActionRow}, kWideButton, [&g] { g.onNext(); });
    auto& completion = panel.AddComponent<TaxiModeCompleteion>();
    completion.Next = next.gameObject().GetComponent<engine::Image>();
    completion.Next_color = kGreyNext;
    completion.Next_anim = &next.gameObject().AddComponent<engine::Animator>();
    LeaveButtons(ui, panel, g);
}

void GamePlay2Scene::BuildLoadingPanel(shell::UiBuilder& ui, engine::GameObject& canvas, Gameplay& g) {
    auto& loading = ui.Panel(canvas, "loadingPanel", false);
    ui.Image(loading, "LoadingImg", "bar", kBarPosition, kBarSize);
    g.loadingPanel = &loading;
}

}  // namespace driving
