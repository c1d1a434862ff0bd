/*
 * Builds the parking scene's canvas: the driving HUD with its lesson bubbles and developer
 * buttons, then the pause, fail, complete and loading panels. The builders create widgets through
 * the UiBuilder, wire presses to lambdas that call the GamePlay_Manager, and store in the
 * manager's fields the widgets it changes during play. Those lambdas hold the manager by
 * reference, so it must outlive the widgets. The fail and complete panels share one row of leave
 * buttons and both add a coin label to CashTxt. Hidden pieces are fully wired first and switched
 * off afterwards, ready for the manager to show.
 */
#include <fmt/format.h>

#include <optional>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/Vehicle.h"
#include "menu/ChangerCar.h"
#include "menu/MenuManager.h"
#include "menu/PausePanel.h"
#include "parking/GamePlayScene.h"
#include "parking/GamePlay_Manager.h"
#include "parking/LevelSkipper.h"
#include "parking/ParkingLevelBuilder.h"
#include "shell/DevOverlay.h"
#include "shell/DrivingControls.h"
#include "shell/GameplayPanels.h"
#include "shell/PauseControls.h"
#include "shell/TutorialHint.h"
#include "shell/UiBuilder.h"
#include "utilities/EnableDisableActions.h"
#include "utilities/FpsCouner.h"
#include "utilities/PanelMotion.h"
#include "utilities/ParticlePlayer.h"

namespace parking {
namespace {

using engine::Vector2;
using shell::UiTheme;
using Icon = UiTheme::Icon;
using Panels = shell::GameplayPanels;

// Top centre, under the banner and right of the level caption.
constexpr Vector2 kMirrorFramePosition{0, 190};
// The rear camera takes its viewport from this rectangle when the mirror opens, so a change of
// size or position here moves the picture too.
constexpr Vector2 kMirrorFrameSize{400, 150};
// Beside the frame, off the rear view.
constexpr Vector2 kMirrorClosePosition{kMirrorFrameSize.x / 2 + 44, 0};
constexpr Vector2 kCloseSize{64, 64};
// In the sky under the HUD's buttons: the bay lies on the ground, never up here.
constexpr Vector2 kBubblePosition{-420, 180};
constexpr Vector2 kBubbleSize{400, 100};
constexpr Vector2 kBubbleTextSize{380, 90};
// Handed to the hint together with the lesson's short text, for the stage when the full sentence
// is no longer needed.
constexpr Vector2 kReminderSize{200, 50};
// Where a bubble stands while the bay shows under its usual place: right of
// the bus, under the mirror and its close button, above the gear hint.
constexpr Vector2 kBubbleClearPosition{300, 56};
constexpr Vector2 kPointerSize{56, 56};
constexpr float kPointerLift = 46;  // above the control it points at
constexpr float kDrivenSpeed = 3;   // km/h: the player has found the pedal

// The guides button's 115 is the middle of these two rows, (150 + 80) / 2, so it has to move when
// they do.
constexpr float kVolumeRow = 150;
constexpr float kMusicRow = 80;
// Right of the sliders, between their rows.
constexpr Vector2 kGuidesPosition{500, 115};
constexpr Vector2 kGuidesSize{200, 70};
constexpr float kLeaveRow = -250;
constexpr float kLeaveColumn = -230;
constexpr float kLeaveStep = 120;
constexpr Vector2 kLeaveSize{104, 100};
constexpr Vector2 kNextPosition{300, -250};
constexpr Vector2 kNextSize{280, 100};
constexpr Vector2 kFailReasonPosition{0, 170};
constexpr Vector2 kFailReasonSize{800, 80};
constexpr Vector2 kOfferTextSize{260, 60};
constexpr float kOfferTextColumn = -160;
// The reward card's columns, from its centre.
constexpr float kRewardCoinColumn = -270;
constexpr float kRewardColumn = -180;
constexpr Vector2 kRewardTextSize{110, 60};
// The offer reads left to right: reward at -180, arrow at -100, doubled figure at -25.
constexpr float kOfferArrowColumn = -100;
constexpr float kDoubledColumn = -25;
constexpr float kStampColumn = 100;
constexpr Vector2 kStampSize{360, 60};
constexpr Vector2 kSkipArrowPosition{-160, 0};
constexpr float kSlowMotion = 0.5f;
constexpr float kNormalSpeed = 1;
constexpr Vector2 kDevButtonSize{120, 70};
constexpr float kDevButtonRow = -30;
constexpr float kDevButtonColumn = 70;

// Everything one bubble needs. The two lessons below fill it by position, so the order of the
// fields is part of the contract.
struct Lesson {
    // Serves as the object's name and, after "hint_", as the key in the store; a renamed lesson
    // therefore starts again under a new key.
    const char* name;
    const char* text;
    const char* reminder;  // what is left of it once learned
    Vector2 target;        // the control it points at
    // Answers whether the player has performed the action; the hint owns this callback once
    // Tutorial has moved it there.
    std::function<bool()> done;
    // Only the state at build time: the manager's Awake swaps the two lessons on the level that
    // teaches reversing.
    bool shown;
    // The spot the bubble must not cover, in canvas coordinates, or empty when there is nothing to
    // keep clear of.
    std::function<std::optional<Vector2>()> goal;
};

// A bubble with a sentence and an arrow over the control it teaches; it
// keeps clear of the bay, fades once the player has done it, and after a few
// levels of that is only a small reminder.
engine::GameObject& Tutorial(shell::UiBuilder& ui, engine::GameObject& parent, Lesson lesson) {
    auto& bubble = ui.Image(parent, lesson.name, UiTheme::Sprite::kCard, kBubblePosition, kBubbleSize);
    // The bubble lies over the playing area and must not take touches meant for the controls, so
    // the image, the arrow and the whole group have their raycast blocking turned off.
    bubble.raycastTarget = false;
    bubble.gameObject().AddComponent<engine::CanvasGroup>().blocksRaycasts = false;
    auto& text = ui.Label(bubble.gameObject(), "Text", lesson.text, {}, kBubbleTextSize);
    // The arrow is a child of the bubble, so its place is relative: subtracting the bubble's
    // position brings it back over the control. A target at (500, -200) gives (920, -380), and the
    // lift makes it (920, -334).
    auto& arrow = ui.Image(bubble.gameObject(), "Pointer", Icon::kPointer,
                           lesson.target - kBubblePosition + Vector2{0, kPointerLift}, kPointerSize);
    arrow.raycastTarget = false;
    auto& hint = bubble.gameObject().AddComponent<shell::TutorialHint>();
    hint.done = std::move(lesson.done);
    // RaceToturial, for example, is kept under "hint_RaceToturial", so the two lessons are learned
    // independently.
    hint.storeKey = std::string("hint_") + lesson.name;
    hint.reminder = lesson.reminder;
    hint.reminderSize = kReminderSize;
    hint.text = &text;
    hint.pointer = &arrow.gameObject();
    hint.goal = std::move(lesson.goal);
    hint.clearPosition = kBubbleClearPosition;
    // Switched last, when the hint already has its callbacks, text and pointer.
    bubble.gameObject().SetActive(lesson.shown);
    return bubble.gameObject();
}

// Where the played level's finish shows on the canvas, through the camera the player sees.
std::function<std::optional<Vector2>()> FinishOnCanvas(const GamePlay_Manager& m) {
    // The lambda is mutable because it keeps the finish it has found: later calls skip the search
    // for as long as that object lives. It reads the manager on each call, so it can be created
    // before any level is up.
    return [&m, finish = engine::Ref<engine::GameObject>()]() mutable -> std::optional<Vector2> {
        const int level = menu::MenuManager::LevelNum;
        // Levels are built when first reached for, so built() is asked before the entry is opened;
        // otherwise a mere question about the finish could build a level. The range test comes
        // first because the session's index may still lie outside the list until Awake corrects
        // it.
        if (!finish && level >= 0 && level < m.levelCount() && m.Levels[static_cast<std::size_t>(level)].built())
            finish = m.Levels[static_cast<std::size_t>(level)]->Find(ParkingLevelBuilder::kFinishName);
        const auto* camera = engine::Camera::main();
        // Without a finish or a camera there is no point to give, and the empty result says so
        // instead of a false position such as the canvas centre.
        if (!finish || !camera) return std::nullopt;
        return camera->WorldToCanvas(finish->transform().position(), engine::Canvas::kLandscapeSize);
    };
}

// False while no bus is active, so the lesson cannot be passed before there is something to drive.
// The limit is strict: exactly 3 km/h is not enough.
bool Driven() {
    const auto* bus = engine::Vehicle::ActivePlayer();
    return bus && bus->speed() > kDrivenSpeed;
}

// Looks at the gear's direction and not at the speed, so choosing reverse fulfils the lesson even
// before the bus rolls.
bool Reversing() {
    const auto* bus = engine::Vehicle::ActivePlayer();
    return bus && bus->direction() < 0;
}

}  // namespace

// Everything placed under hud appears and disappears with GamePlayPanel, which the manager hides
// on pause and shows again on resume.
void GamePlayScene::BuildHud(shell::UiBuilder& ui, engine::GameObject& canvas, GamePlay_Manager& m) {
    auto& hud = Panels::Hud(ui, canvas, "GamePlayPanel", true);
    m.GamePlayPanel = &hud;
    m.levelNumber = &Panels::LevelCaption(ui, hud, "levelNumber");
    const Vector2 square = UiTheme::kIconButton;
    ui.IconButton(hud, "OnPause", Icon::kPause, Panels::TopRowSlot(0), square, [&m] { m.OnPause(); });
    ui.IconButton(hud, "RespawnCar", Icon::kRespawn, Panels::TopRowSlot(1), square, [&m] { m.RespawnCar(); });
    ui.IconButton(hud, "ReverseON", Icon::kMirror, Panels::TopRowSlot(2), square, [&m] { m.ReverseON(); });
    ui.IconButton(hud, "changeCameraView", Icon::kCamera, {Panels::kRightColumn, Panels::kSideRow}, square,
                  [&m] { m.changeCameraView(); });
    ui.IconButton(hud, "heightadjustcamera", Icon::kCameraHeight,
                  {Panels::kRightColumn, Panels::kSideRow - Panels::kSideRowStep}, square,
                  [&m] { m.heightadjustcamera(); });

    // Only the area the rear view fills: the picture brings its own frame.
    auto& mirror = ui.Image(hud, "ReverseCamImg", "mirror_frame", kMirrorFramePosition, kMirrorFrameSize);
    mirror.raycastTarget = false;
    // Fully transparent, the image still has a rectangle for ReverseON to measure, and as the
    // parent of the close button it shows and hides that button with itself.
    mirror.color = engine::Color::clear();
    ui.IconButton(mirror.gameObject(), "ReverseOFF", Icon::kClose, kMirrorClosePosition, kCloseSize,
                  [&m] { m.ReverseOFF(); });
    // The mirror starts closed; ReverseON and ReverseOFF switch this object together with the rear
    // camera.
    mirror.gameObject().SetActive(false);
    m.ReverseCamImg = &mirror.gameObject();

    // The driving controls live in controlsBtn, which the level's platforms hide while they move.
    Panels::Controls(ui, hud, {[&m] { m.ShiftFromForward(); }, [&m] { m.ShiftFromReverse(); }}, m.selectors);

    using Controls = shell::DrivingControls;
    // The target is the pedal's top edge, its centre plus half its height, so the arrow stands
    // above the button and does not cover it. This lesson is on by default.
    m.RaceToturial = &Tutorial(ui, hud,
                               {"RaceToturial", "Hold GO to drive into the parking bay", "Hold GO",
                                Controls::kThrottlePosition + Vector2{0, Controls::kThrottleSize.y / 2}, Driven, true,
                                FinishOnCanvas(m)});
    // Built hidden on each level; Awake shows it in place of the driving lesson when the level's
    // index equals reverseTutorialLvl.
    m.GearToturial = &Tutorial(ui, hud,
                               {"GearToturial", "Tap Reverse, then hold GO to back into the bay", "Reverse, then GO",
                                Controls::kGearPosition + Vector2{0, Controls::kGearSize.y / 2}, Reversing, false,
                                FinishOnCanvas(m)});

    // Parented to the canvas and not to the HUD, so hiding GamePlayPanel does not take the
    // developer buttons away.
    auto& dev = shell::DevOverlay::Build(ui, canvas);
    utilities::FpsCouner::ShowOn(*dev.fps);
    // The object's name carries the scale, here "ChangeTimeScale:0.5", which tells the two buttons
    // apart. Slow motion also ends with a pause and resume, because OnResume sets the scale back
    // to 1.
    ui.CaptionButton(*dev.panel, fmt::format("ChangeTimeScale:{}", kSlowMotion), "Slow",
                     {-kDevButtonColumn, kDevButtonRow}, kDevButtonSize, [&m] { m.ChangeTimeScale(kSlowMotion); });
    ui.CaptionButton(*dev.panel, fmt::format("ChangeTimeScale:{}", kNormalSpeed), "Normal",
                     {kDevButtonColumn, kDevButtonRow}, kDevButtonSize, [&m] { m.ChangeTimeScale(kNormalSpeed); });
}

// The scheme, gearbox and look choices sit on the pause panel, off the road.
void GamePlayScene::BuildHudSelectors(shell::UiBuilder& ui, engine::GameObject& panel, GamePlay_Manager& m) {
    auto& changer = panel.AddComponent<menu::ChangerCar>();
    // Hands out pointers to the manager's own decal and wrap flags, not copies, so what is written
    // through them is seen by the manager.
    changer.sceneController = [&m] {
        return menu::ChangerCar::Controller{&m.decal, &m.wrap, [&m] { m.BtnClickSound(); }};
    };
    const shell::PauseControls::Handlers handlers{[&m](int scheme) { m.Control(scheme); },
                                                  [&m](int gear) { m.change_gear_system(gear); }};
    // The changer must exist before the controls are built, since they take its handlers; the
    // widgets that come back are then wired into it. The selectors are the same object that the
    // HUD's driving controls received.
    changer.Wire(shell::PauseControls::Build(ui, panel, m.selectors, handlers, changer.Handlers()));
}

void GamePlayScene::BuildPausePanel(shell::UiBuilder& ui, engine::GameObject& canvas, GamePlay_Manager& m) {
    const auto pause = Panels::BuildPause(ui, canvas, "PausePanel", {kVolumeRow, kMusicRow});
    auto& panel = pause.panel;
    m.PausePanel = &panel;
    // These two fields have to be filled before the slider component below copies them.
    m.vol = pause.vol;
    m.musicSlider = &pause.musicSlider;
    auto& guides = ui.Button(panel, "ToggleGuideLines", kGuidesPosition, kGuidesSize, [&m] { m.ToggleGuideLines(); });
    // The caption starts empty because ShowGuideLines writes "Guides on" or "Guides off" from the
    // stored choice, first during Awake and then after each toggle.
    m.guideLinesCaption = &ui.Caption(guides.gameObject(), "");
    auto& sliders = panel.AddComponent<menu::PausePanel>();
    sliders.vol = m.vol;
    sliders.musicSlider = m.musicSlider;
    BuildHudSelectors(ui, panel, m);
    Panels::Resume(ui, panel, {"OnResume", [&m] { m.OnResume(); }});
    Panels::Leave(ui, panel, {"Restart", [&m] { m.Restart(); }}, {"OnHome", [&m] { m.OnHome(); }});
}

void GamePlayScene::BuildFailPanel(shell::UiBuilder& ui, engine::GameObject& canvas, GamePlay_Manager& m) {
    const auto fail = Panels::BuildFail(ui, canvas, "FailPanel", kFailReasonPosition, kFailReasonSize);
    auto& panel = fail.panel;
    m.FailPanel = &panel;
    m.failReason = fail.reason;
    // Appended, not assigned: the complete panel adds its own label to the same list, so building
    // a panel twice for one manager would list two labels for it.
    m.CashTxt.emplace_back(&fail.cash);
    auto& skip = Panels::OfferCard(ui, panel, "LevelSkipper");
    auto& skipper = skip.gameObject().AddComponent<LevelSkipper>();
    // The text area of 260 is split into halves of 130 around -160: this number is centred at -225
    // and the next level's at -95, with the arrow between them at -160.
    skipper.current_level_no = &ui.Label(skip.gameObject(), "current_level_no", "",
                                         {kOfferTextColumn - kOfferTextSize.x / 4, 0},
                                         {kOfferTextSize.x / 2, kOfferTextSize.y}, UiTheme::kHeadingSize);
    auto& skipArrow = Panels::OfferArrow(ui, skip.gameObject(), "SkipArrow", kSkipArrowPosition);
    skipArrow.color = UiTheme::kAccent;
    skipper.next_level_no = &ui.Label(skip.gameObject(), "next_level_no", "",
                                      {kOfferTextColumn + kOfferTextSize.x / 4, 0},
                                      {kOfferTextSize.x / 2, kOfferTextSize.y}, UiTheme::kHeadingSize);
    // The doubling button on the complete panel calls the same WatchVideo, so the choice of reward
    // is not made by the button.
    auto& skipLevel = Panels::OfferButton(ui, skip.gameObject(), "Skip level", [&m] { m.WatchVideo(); });
    utilities::PanelMotion::Pulse(skipLevel.gameObject());
    LeaveButtons(ui, panel, m);
}

// The level's reward beside a coin; then the doubling offer: an arrow to
// the doubled figure and the button. Once the ad has paid, the reward shows
// the doubled figure and the offer, greyed, says it was taken.
void GamePlayScene::BuildRewardCard(shell::UiBuilder& ui, engine::GameObject& panel, GamePlay_Manager& m) {
    auto& card = Panels::OfferCard(ui, panel, "RewardCard");
    ui.Image(card.gameObject(), "RewardCoin", Icon::kCoin, {kRewardCoinColumn, 0}, Panels::kArrowSize).raycastTarget =
        false;
    m._double_Levels_score = &ui.Label(card.gameObject(), "_double_Levels_score", "", {kRewardColumn, 0},
                                       kRewardTextSize, UiTheme::kHeadingSize);
    m._double_Levels_score->color = UiTheme::kAccent;
    // The reward's own figure and coin stay outside this group, so fading the group greys the
    // offer alone and leaves the amount bright.
    auto& offer = ui.Group(card.gameObject(), "twoXReward", {}, Panels::kOfferSize);
    m.twoXReward = &offer.AddComponent<engine::CanvasGroup>();
    auto& arrow = Panels::OfferArrow(ui, offer, "RewardArrow", {kOfferArrowColumn, 0});
    arrow.color = UiTheme::kAccent;
    m.RewardArrow = &arrow.gameObject().AddComponent<engine::Animator>();
    m.RewardTxt = &ui.Label(offer, "RewardTxt", "0", {kDoubledColumn, 0}, kRewardTextSize, UiTheme::kHeadingSize);
    // Centred at 100 and 360 wide, the stamp reaches from -80 to 280 and so covers the doubled
    // figure's span of -80 to 30. The two must not show together.
    auto& taken = ui.Label(offer, "DoubledStamp", "Doubled!", {kStampColumn, 0}, kStampSize, UiTheme::kHeadingSize);
    taken.gameObject().SetActive(false);
    auto& button = Panels::OfferButton(ui, offer, "Double it", [&m] { m.WatchVideo(); });
    m.RewardDoubleBtn = &button.gameObject();
    // The offer's figure and arrow go with the button; the stamp takes their place.
    auto& swap = button.gameObject().AddComponent<utilities::EnableDisableActions>();
    // The pointers are captured by value, so both copies stored below remain usable after this
    // method returns. With open false, the figure and arrow go and the stamp appears; with open
    // true it is the reverse.
    const auto offered = [figure = &m.RewardTxt->gameObject(), pointer = &arrow.gameObject(),
                          stamp = &taken.gameObject()](bool open) {
        figure->SetActive(open);
        pointer->SetActive(open);
        stamp->SetActive(!open);
    };
    // Switching RewardDoubleBtn on or off is therefore enough to change the whole offer; the
    // manager needs no reference to the stamp.
    swap.EnabledAction.push_back([offered] { offered(true); });
    swap.DisabledAction.push_back([offered] { offered(false); });
}

void GamePlayScene::BuildCompletePanel(shell::UiBuilder& ui, engine::GameObject& canvas, GamePlay_Manager& m) {
    const auto complete = Panels::BuildComplete(ui, canvas, "CompletePanel");
    auto& panel = complete.panel;
    m.CompletePanel = &panel;
    m.CashTxt.emplace_back(&complete.cash);
    BuildRewardCard(ui, panel, m);
    auto& next = ui.IconCaptionButton(panel, "OnNext", Icon::kNext, "NEXT", kNextPosition, kNextSize,
                                      [&m] { m.OnNext(); });
    utilities::PanelMotion::Pulse(next.gameObject());
    LeaveButtons(ui, panel, m);
    // Created in the scene and not under the panel, so showing CompletePanel does not start the
    // stars; StarEffect has to be switched on separately.
    auto& stars = canvas.scene().CreateObject("StarEffect");
    auto& sparkle = stars.AddComponent<engine::ParticleSystem>();
    sparkle.kind = engine::ParticleKind::Stars;
    // A looping effect does not end by itself: it lasts until its object is switched off or
    // destroyed.
    sparkle.loop = true;
    stars.AddComponent<utilities::ParticlePlayer>()._particle = &sparkle;
    stars.SetActive(false);
    m.StarEffect = &stars;
}

// Kept right of the MREC, which shows at the bottom left over these panels.
void GamePlayScene::LeaveButtons(shell::UiBuilder& ui, engine::GameObject& panel, GamePlay_Manager& m) {
    // The three buttons stand at -230, -110 and 10. With a width of 104 and a step of 120 they
    // keep 16 between them, and the last one ends at 62, well left of NEXT, which begins at 160.
    ui.IconButton(panel, "Restart", Icon::kRestart, {kLeaveColumn, kLeaveRow}, kLeaveSize, [&m] { m.Restart(); });
    ui.IconButton(panel, "OnHome", Icon::kHome, {kLeaveColumn + kLeaveStep, kLeaveRow}, kLeaveSize,
                  [&m] { m.OnHome(); });
    ui.IconButton(panel, "OnLevels", Icon::kLevels, {kLeaveColumn + 2 * kLeaveStep, kLeaveRow}, kLeaveSize,
                  [&m] { m.OnLevels(); });
}

void GamePlayScene::BuildLoadingPanel(shell::UiBuilder& ui, engine::GameObject& canvas, GamePlay_Manager& m) {
    m.loadingPanel = &Panels::BuildLoading(ui, canvas, "Loading...");
}

}  // namespace parking
