/*
 * Builds the driving scene's screen controls: the HUD, the intro, pause, fail, complete and
 * loading panels, and the hint at the first stop. Widgets that Gameplay changes later are stored
 * in its members, and presses travel back through lambdas that call Gameplay. Those lambdas hold
 * the controller by reference, so it must outlive the widgets. The HUD has to exist before
 * Gameplay::Awake runs, because Awake skips labels that are still null, and the level caption and
 * coin balance would stay unset. The scheme and gear selectors are built as part of the pause
 * panel.
 */
#include <algorithm>
#include <optional>

#include "driving/Bus_Controls.h"
#include "driving/DrivingLayers.h"
#include "driving/DrivingLevelBuilder.h"
#include "driving/GamePlay2Scene.h"
#include "driving/Gameplay.h"
#include "driving/NotificationBanner.h"
#include "driving/TaxiModeCompleteion.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/vehicle/FollowCamera.h"
#include "menu/ChangerCar.h"
#include "menu/PausePanel.h"
#include "shell/DevOverlay.h"
#include "shell/DrivingControlsView.h"
#include "shell/GameplayPanels.h"
#include "shell/PauseControls.h"
#include "shell/UiBuilder.h"
#include "shell/UiTheme.h"
#include "utilities/Activator.h"
#include "utilities/FpsCouner.h"
#include "utilities/PanelMotion.h"

namespace driving {
namespace {

using engine::Vector2;

using shell::UiTheme;
using Icon = shell::UiTheme::Icon;
using Panels = shell::GameplayPanels;

constexpr Vector2 kCaptionSize{400, 60};
constexpr Vector2 kTitlePosition{0, 250};
constexpr Vector2 kSideCaptionSize{150, 76};
constexpr float kSideCaptionColumn = 556;
constexpr Vector2 kCoinBoxPosition{-380, 230};
// Across the top middle, over the sky and clear of the bus's tail lamps.
constexpr float kIndicatorRow = 230;
// Distance of each arrow button from the middle. The hazard button between them is 130 wide, so it
// reaches from -65 to 65 while the arrows are centred on -120 and 120.
constexpr float kIndicatorStep = 120;
constexpr Vector2 kHazardSize{130, 84};
constexpr Vector2 kCoinBoxSize{220, 60};
constexpr Vector2 kNotificationPosition{0, 120};
constexpr Vector2 kNotificationSize{700, 70};
constexpr Vector2 kSkipPosition{540, -20};
constexpr Vector2 kSkipSize{200, 90};
constexpr Vector2 kMessageSize{800, 120};
constexpr Vector2 kReasonPosition{0, 180};
constexpr float kMusicRow = 100;
// Right of the road ahead, clear of the indicator row, the rule banner and the pedals.
constexpr Vector2 kDevOverlayPosition{150, -10};
constexpr Vector2 kStartPosition{0, -160};
constexpr Vector2 kOfferCaptionSize{160, 60};
constexpr float kOfferCaptionColumn = -220;
constexpr float kOfferCaptionSpacing = 120;
constexpr Vector2 kArrowPosition{20, 0};
constexpr engine::Color kGreyNext{0.6f, 0.6f, 0.6f, 0.6f};

// The indicator buttons act on the bus being driven.
void Indicate(Gameplay& g, void (Bus_Controls::*toggle)()) {
    // The bus is looked up on each press, not when the button is built, because Gameplay picks
    // myPlayer only in Awake. With no bus, or a bus without Bus_Controls, the press does nothing.
    auto* controls = g.myPlayer ? g.myPlayer->gameObject().GetComponent<Bus_Controls>() : nullptr;
    if (controls) (controls->*toggle)();
}

void IndicatorButtons(shell::UiBuilder& ui, engine::GameObject& hud, Gameplay& g) {
    ui.IconButton(hud, "LeftIndecator", Icon::kLeft, {-kIndicatorStep, kIndicatorRow}, UiTheme::kIconButton,
                  [&g] { Indicate(g, &Bus_Controls::LeftIndecator); });
    ui.CaptionButton(hud, "HazardLights", "Hazard", {0, kIndicatorRow}, kHazardSize,
                     [&g] { Indicate(g, &Bus_Controls::HazardLights); });
    ui.IconButton(hud, "RightIndecator", Icon::kRight, {kIndicatorStep, kIndicatorRow}, UiTheme::kIconButton,
                  [&g] { Indicate(g, &Bus_Controls::RightIndecator); });
}

// Wider than the stop's own trigger, so the hint shows before the bus is held there.
constexpr engine::Vector3 kHintStopSize{12, 5, 12};
constexpr Vector2 kHintOkPosition{0, -110};

// Returns the restart button.
engine::Button& LeaveButtons(shell::UiBuilder& ui, engine::GameObject& panel, Gameplay& g) {
    // The pause, fail and complete panels share this pair, so both ways out behave alike wherever
    // they are pressed.
    return Panels::Leave(ui, panel, {"restart", [&g] { g.restart(); }}, {"onMenu", [&g] { g.onMenu(); }});
}

// The camera button steps through the views parking has: chase, top (the
// bus's nose up) and cab.
void CycleFollowView(Gameplay& g) {
    auto* follow = g.follow_Camera ? g.follow_Camera->GetComponent<engine::FollowCamera>() : nullptr;
    if (!follow) return;
    // Set before the view changes, so that the top view already follows the heading when this
    // press is the one that selects it. Setting it again on later presses changes nothing.
    follow->topViewFollowsHeading = true;
    follow->CycleView();
}

}  // namespace

void GamePlay2Scene::BuildHud(shell::UiBuilder& ui, engine::GameObject& canvas, Gameplay& g) {
    auto& hud = Panels::Hud(ui, canvas, "GameplayPanel", false);
    // Stored so that Gameplay can show the whole HUD at once: in free drive from the start, in a
    // level when the intro ends or the player presses Start.
    g.GameplayPanel = &hud;
    auto& title = Panels::LevelCaption(ui, hud, "LevelTitle");
    g.levelNumber = &ui.Label(title.gameObject(), "levelNumber", "", {}, Panels::kLevelCaptionSize,
                              UiTheme::kHeadingSize);
    // Hidden until StartLevel switches on the parent of levelNumber, which is this title. Free
    // drive never does so, and the caption stays off there. Moving the label to another parent
    // would break that.
    title.gameObject().SetActive(false);
    const Vector2 square = UiTheme::kIconButton;
    ui.IconButton(hud, "OnPause", Icon::kPause, Panels::TopRowSlot(0), square, [&g] { g.OnPause(); });
    // Two different resets sit side by side: this one uses the bus's own Respawn component, while
    // the "Reset" button below returns the bus to the level's start pose in TempPos and TempRot.
    ui.IconButton(hud, "respawn_player", Icon::kRespawn, Panels::TopRowSlot(1), square, [&g] { g.respawn_player(); });
    // Three quarters of a side caption's width, 150 * 0.75 = 112.5, moved 150 / 4 = 37.5 to the
    // right of its slot to make room for the wider shape beside the square icons.
    ui.CaptionButton(hud, "Respawn", "Reset", Panels::TopRowSlot(2) + Vector2{kSideCaptionSize.x / 4, 0},
                     {kSideCaptionSize.x * 0.75f, square.y}, [&g] { g.Respawn(); });
    // Both calls are needed: Gameplay::changeCameraView only plays the click, and CycleFollowView
    // turns the camera to its next view.
    ui.IconButton(hud, "changeCameraView", Icon::kCamera, {Panels::kRightColumn, Panels::kSideRow}, square, [&g] {
        g.changeCameraView();
        CycleFollowView(g);
    });
    ui.CaptionButton(hud, "EngineOn", "Engine", {kSideCaptionColumn, Panels::kSideRow - Panels::kSideRowStep},
                     kSideCaptionSize, [&g] { g.EngineOn(); });
    IndicatorButtons(ui, hud, g);
    auto& coins = ui.Image(hud, "currency_box", UiTheme::Sprite::kCard, kCoinBoxPosition, kCoinBoxSize);
    coins.raycastTarget = false;
    g.currency_box = &coins.gameObject();
    constexpr Vector2 coin = Panels::kArrowSize;
    // The icon's centre is half an icon in from the left edge of the 220-wide box, so the two left
    // edges meet. The text takes the remaining 220 - coin.x and is shifted right by half an icon,
    // which ends it exactly at the box's right edge.
    ui.Image(coins.gameObject(), "CoinIcon", Icon::kCoin, {-kCoinBoxSize.x / 2 + coin.x / 2, 0}, coin).raycastTarget =
        false;
    g.currency_text = &ui.Label(coins.gameObject(), "currency_text", "0", {coin.x / 2, 0},
                                {kCoinBoxSize.x - coin.x, kCoinBoxSize.y});
    // A plain holder: its only text is the banner's, which shows and hides with the card.
    auto& notification = ui.Group(canvas, "Notification", kNotificationPosition, kNotificationSize);
    // Gameplay::ShowNotification drives this animator through its "show" flag. The animator and
    // NotificationBanner sit on the holder, which stays active, and only the card below it is
    // switched off.
    g.Notification = &notification.AddComponent<engine::Animator>();
    auto& banner = ui.Image(notification, "Banner", UiTheme::Sprite::kCard, {}, kNotificationSize);
    banner.raycastTarget = false;
    ui.Label(banner.gameObject(), "NotificationText", "", {}, kNotificationSize);
    banner.gameObject().SetActive(false);
    notification.AddComponent<NotificationBanner>().banner = &banner.gameObject();

    // The order of the two handlers matters: the first serves the button shown in forward gear,
    // the second the one shown in reverse. The returned speed label becomes KMH.
    g.KMH =
        Panels::Controls(ui, hud, {[&g] { g.ShiftFromForward(); }, [&g] { g.ShiftFromReverse(); }}, g.selectors).speed;

    auto& dev = shell::DevOverlay::Build(ui, canvas, kDevOverlayPosition);
    utilities::FpsCouner::ShowOn(*dev.fps);
    ui.CaptionButton(*dev.panel, "HideBanner", "Hide banner", {0, shell::DevOverlay::kToolRow},
                     {Panels::kActionSize.x, shell::DevOverlay::kToolHeight}, [&g] { g.HideBanner(); });
}

// The scheme, gearbox and look choices sit on the pause panel, off the road.
void GamePlay2Scene::BuildHudSelectors(shell::UiBuilder& ui, engine::GameObject& panel, Gameplay& g) {
    // The wiring runs both ways: the changer's handlers go into the controls as they are built,
    // and the built controls are then given to the changer through Wire. The component must
    // therefore be added first.
    auto& changer = panel.AddComponent<menu::ChangerCar>();
    changer.sceneController = [&g] {
        // Hands out pointers to Gameplay's own decal and wrap flags, so a change made through them
        // is seen by the controller at once. The lambda builds the set anew on each call.
        return menu::ChangerCar::Controller{&g.decal, &g.wrap, [&g] { g.OnBtnClickSound(); }};
    };
    // The handlers capture what g refers to, not the local parameter, so they stay valid after
    // this method returns for as long as the Gameplay object lives.
    const shell::PauseControls::Handlers handlers{[&g](int scheme) { g.Control(scheme); },
                                                  [&g](int gear) { g.change_gear_system(gear); }};
    changer.Wire(shell::PauseControls::Build(ui, panel, g.selectors, handlers, changer.Handlers()));
}

void GamePlay2Scene::BuildIntroPanels(shell::UiBuilder& ui, engine::GameObject& canvas, Gameplay& g) {
    // The button's game object is kept, not the button, because skipAnimation and free drive hide
    // it as a whole.
    g.skip = &ui.IconCaptionButton(canvas, "skipAnimation", Icon::kNext, "Skip", kSkipPosition, kSkipSize, [&g] {
                    g.skipAnimation();
                }).gameObject();
    // Comes between the intro and play in a driving level: skipAnimation shows it, and its Start
    // button calls StartGame, which swaps it for the HUD. Its text sits at 250 - 120 = 130, above
    // the button at -160.
    auto& message = ui.Panel(canvas, "signMessage", false, "YOUR ROUTE");
    ui.Label(message, "Text", "Pick up the passengers at the green stop and drive them along the route.",
             {0, kTitlePosition.y - kMessageSize.y}, kMessageSize);
    ui.IconCaptionButton(message, "StartGame", Icon::kPlay, "Start", kStartPosition, Panels::kActionSize,
                         [&g] { g.StartGame(); });
    g.signMessage = &message;
    auto& fade = ui.Image(canvas, "fadeOutImg", "fade", {}, {});
    // The image must not take presses meant for the buttons beneath it. It stays inactive until
    // Gameplay::fadeOut switches it on.
    fade.raycastTarget = false;
    fade.gameObject().SetActive(false);
    g.fadeOutImg = &fade.gameObject();
}

void GamePlay2Scene::BuildPausePanel(shell::UiBuilder& ui, engine::GameObject& canvas, Gameplay& g) {
    const auto pause = Panels::BuildPause(ui, canvas, "pausePanel", {std::nullopt, kMusicRow});
    auto& panel = pause.panel;
    g.pausePanel = &panel;
    g.musicSlider = &pause.musicSlider;
    // The panel's component and Gameplay share one slider; Gameplay::Start sets it to the saved
    // music level.
    panel.AddComponent<menu::PausePanel>().musicSlider = g.musicSlider;
    BuildHudSelectors(ui, panel, g);
    Panels::Resume(ui, panel, {"onResume", [&g] { g.onResume(); }});
    LeaveButtons(ui, panel, g);
}

void GamePlay2Scene::BuildFailPanel(shell::UiBuilder& ui, engine::GameObject& canvas, Gameplay& g) {
    const auto fail = Panels::BuildFail(ui, canvas, "failPanel", kReasonPosition, kMessageSize);
    g.failPanel = &fail.panel;
    g.failReason = fail.reason;
    // The fail and complete panels both add their cash label to this list. Gameplay writes the
    // same figure to each entry, "0" after a failure or the reward after a finish, so neither
    // panel needs its own code.
    g.CashTxt.emplace_back(&fail.cash);
    utilities::PanelMotion::Pulse(LeaveButtons(ui, fail.panel, g).gameObject());
}

void GamePlay2Scene::BuildCompletePanel(shell::UiBuilder& ui, engine::GameObject& canvas, Gameplay& g) {
    const auto complete = Panels::BuildComplete(ui, canvas, "completePanel");
    auto& panel = complete.panel;
    g.completePanel = &panel;
    g.CashTxt.emplace_back(&complete.cash);
    auto& offer = Panels::OfferCard(ui, panel, "twoXReward");
    // A group over the card lets OnRewardDouble dim everything on it with a single alpha once the
    // offer is used.
    g.twoXReward = &offer.gameObject().AddComponent<engine::CanvasGroup>();
    g.RewardTxt = &ui.Label(offer.gameObject(), "RewardTxt", "0", {kOfferCaptionColumn, 0}, kOfferCaptionSize,
                            UiTheme::kHeadingSize);
    // Empty until the reward is doubled, when OnRewardDouble copies RewardTxt's figure here. It is
    // centred at -220 + 120 = -100, to the right of the plain reward.
    g._double_Levels_score = &ui.Label(offer.gameObject(), "_double_Levels_score", "",
                                       {kOfferCaptionColumn + kOfferCaptionSpacing, 0}, kOfferCaptionSize,
                                       UiTheme::kHeadingSize);
    // The press only asks for the rewarded video. The coins are added in OnRewardDouble, so a
    // press alone pays nothing.
    g.RewardDoubleBtn = &Panels::OfferButton(ui, offer.gameObject(), "Double it", [&g] {
                             g.WatchVideo();
                         }).gameObject();
    utilities::PanelMotion::Pulse(*g.RewardDoubleBtn);
    auto& arrow = Panels::OfferArrow(ui, offer.gameObject(), "RewardArrow", kArrowPosition);
    // Kept so that OnRewardDouble can stop the arrow's motion by disabling the animator.
    g.RewardArrow = &arrow.gameObject().AddComponent<engine::Animator>();
    auto& next = Panels::Foot(ui, panel, Panels::kOnwardSlot, Icon::kNext, "NEXT", {"onNext", [&g] { g.onNext(); }});
    // The completion component gets the NEXT button's own image and animator together with the
    // grey colour, so it works on the button built just above and must be wired after it.
    auto& completion = panel.AddComponent<TaxiModeCompleteion>();
    completion.Next = next.gameObject().GetComponent<engine::Image>();
    completion.Next_color = kGreyNext;
    completion.Next_anim = &next.gameObject().AddComponent<engine::Animator>();
    LeaveButtons(ui, panel, g);
}

void GamePlay2Scene::BuildLoadingPanel(shell::UiBuilder& ui, engine::GameObject& canvas, Gameplay& g) {
    auto& loading = Panels::BuildLoading(ui, canvas, {});
    ui.Label(loading, "LoadingText", "Loading…", {}, kCaptionSize, UiTheme::kHeadingSize);
    // restart and onMenu show this panel and then wait before they load the scene, so it covers
    // the whole wait.
    g.loadingPanel = &loading;
}

void GamePlay2Scene::BuildFirstStopHint(shell::UiBuilder& ui, engine::GameObject& canvas,
                                        const std::vector<engine::GameObject*>& points) {
    // Picks the first point, in list order, that has a child with the trigger name; points without
    // one are passed over. The entries must not be null, since each is used without a check. When
    // no point matches, no hint is built.
    const auto first = std::find_if(points.begin(), points.end(), [](const engine::GameObject* point) {
        return point->Find(DrivingLevelBuilder::kTriggerName);
    });
    if (first == points.end()) return;
    auto& stop = canvas.scene().CreateObject("HintStop", *first);
    stop.layer = kBusSensorLayer;
    auto& box = stop.AddComponent<engine::BoxCollider>();
    box.SetSize(kHintStopSize);
    // The box is centred half its height up, at 2.5, so it spans 0 to 5 above the stop's origin
    // instead of sinking halfway below it. Sideways it reaches 6 units each way.
    box.SetCenter({0, kHintStopSize.y / 2, 0});
    box.SetTrigger(true);
    auto& hint = ui.Popup(canvas, "RouteHint", "Your first stop",
                          "Stop inside the glowing bay and wait while the passengers board.");
    hint.SetActive(false);
    // The popup starts hidden and is handed to the Activator on the sensor object, which links the
    // trigger to the hint.
    stop.AddComponent<utilities::Activator>().Objs = {&hint};
    // Once read, the clock runs again and this stop asks no more.
    ui.IconCaptionButton(hint, "HintOk", Icon::kPlay, "Got it", kHintOkPosition, UiTheme::kWideButton, [&hint, &stop] {
        // The time scale is shared by the whole game, so it must go back to 1 here or play would
        // stay frozen behind the closed hint.
        engine::Time::Get().SetTimeScale(1);
        hint.SetActive(false);
        stop.SetActive(false);
    });
}

}  // namespace driving
