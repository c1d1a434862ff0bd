/*
 * Builds the puzzle's canvas: the two overlays shown over the lot, the level-complete and
 * game-over panels, the headers and the flying coins. BuildUi creates the canvas and the UI
 * manager, then each builder adds its objects and stores pointers to them in that manager. Buttons
 * call the game manager, which they hold by reference. The order matters at the end, where the
 * coin flight looks up the icon that the headers have created. The positions are constants that
 * depend on one another, so moving one part means checking its neighbours.
 */
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "puzzle/CurrencyAnimationHandler.h"
#include "puzzle/GameCurrencyHandler.h"
#include "puzzle/GameManager.h"
#include "puzzle/LotResult.h"
#include "puzzle/ParkingJamScene.h"
#include "puzzle/SoundsManager.h"
#include "puzzle/UIManager.h"
#include "shell/UiBuilder.h"
#include "shell/UiTheme.h"

namespace puzzle {
namespace {

using engine::Vector2;

// Canvas pixels from the parent's centre on the 720×1280 portrait canvas.
// The banner takes the top 64 pixels right of x 80, the MREC the bottom-left
// 300×250: the play buttons sit bottom right, the result buttons in the
// middle column above y 250. The result panels start below the coin
// header, which stays in view on the level-complete panel.
constexpr Vector2 kHudButton{180, 96};
// Home spans x -40 to 140 and Restart 160 to 340, so there are 20 pixels between them, 20 to the
// MREC's right edge at -60 and 20 to the canvas edge at 360.
constexpr Vector2 kHomePosition{50, -530};
constexpr Vector2 kRestartPosition{250, -530};
constexpr Vector2 kHintPosition{0, -400};
constexpr Vector2 kHintSize{660, 80};
constexpr Vector2 kTitlePosition{0, 140};
constexpr Vector2 kTitleSize{620, 110};
// The game over's longer title takes two lines: no stars above it to keep clear of.
constexpr Vector2 kTwoLineTitlePosition{0, 160};
constexpr Vector2 kTwoLineTitleSize{620, 150};
// This line spans y -30 to 40 and the moves line above it 40 to 90: they touch, so neither can
// grow taller without moving the other.
constexpr Vector2 kBodyPosition{0, 5};
constexpr Vector2 kBodySize{620, 70};
constexpr Vector2 kMovesPosition{0, 65};
constexpr Vector2 kMovesSize{620, 50};
constexpr float kStarsRow = 240;
// Three stars 100 wide stand at x -120, 0 and 120, with 20 pixels between them.
constexpr float kStarStep = 120;
constexpr Vector2 kStarSize{100, 100};
constexpr Vector2 kResultButton{440, 104};
constexpr float kFirstButtonY = -95;
// Buttons 104 high at y -95, -215 and -335 leave gaps of 16. The lowest ends at -387, just above
// the MREC's top at -390, so there is no room for a fourth row or a larger step.
constexpr float kButtonStep = 120;
// Both headers start at the hidden height. The level header spans x -320 to -20 and the coin
// header 70 to 310, so they stay apart at any height.
constexpr Vector2 kLevelHeader{-170, UIManager::kHiddenY};
constexpr Vector2 kLevelHeaderSize{300, 90};
constexpr Vector2 kCoinHeader{190, UIManager::kHiddenY};
constexpr Vector2 kCoinHeaderSize{240, 90};
// Inside the coin header the icon spans x -112 to -48 and the text -45 to 105, within the header's
// own -120 to 120.
constexpr Vector2 kCoinIcon{-80, 0};
constexpr Vector2 kCoinIconSize{64, 64};
constexpr Vector2 kCoinTextPosition{30, 0};
constexpr Vector2 kCoinTextSize{150, 80};
constexpr Vector2 kFlyingCoin{48, 48};
constexpr int kTitleFont = 56;
constexpr int kButtonFont = 34;
constexpr int kBodyFont = 30;
// The video button's caption, the bigger claim's caption and the amount it claims all come from
// this one number, so they cannot disagree.
constexpr int kVideoReward = 150;
constexpr float kCoinClipSeconds = 0.2f;
constexpr engine::Color kHeaderFill{0.1f, 0.14f, 0.22f, 0.85f};

void Click() {
    // Without a sounds manager the click is simply silent and the button still works.
    if (auto* sounds = SoundsManager::instance.get()) sounds->PlayButtonClipSound(sounds->AS.get());
}

engine::Text& Caption(shell::UiBuilder& ui, engine::GameObject& parent, const std::string& name,
                      const std::string& text, Vector2 position, Vector2 size, int font,
                      engine::Color color = shell::UiTheme::kInk) {
    auto& label = ui.Label(parent, name, text, position, size);
    label.fontSize = font;
    label.color = color;
    label.alignment = engine::Text::Alignment::MiddleCenter;
    return label;
}

engine::Button& Button(shell::UiBuilder& ui, engine::GameObject& parent, const std::string& name,
                       const std::string& caption, Vector2 position, Vector2 size, std::function<void()> onClick) {
    // The click plays before the action. An empty action is allowed, and must be tested for
    // because calling an empty std::function throws; the video button is made that way and gets
    // its listener later.
    auto& button = ui.Button(parent, name, position, size, [onClick = std::move(onClick)] {
        Click();
        if (onClick) onClick();
    });
    Caption(ui, button.gameObject(), "Caption", caption, {}, size, kButtonFont, shell::UiTheme::kDarkInk);
    return button;
}

// A panel that lays its children over the lot without hiding it.
engine::GameObject& Overlay(engine::Scene& scene, engine::GameObject& canvas, const std::string& name, bool active) {
    auto& panel = scene.CreateObject(name, &canvas);
    auto& rect = panel.AddComponent<engine::RectTransform>();
    // Anchors at opposite corners with no size difference make the panel exactly as large as its
    // parent, so its children's positions count from the middle of the canvas.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    panel.SetActive(active);
    return panel;
}

engine::RectTransform& TopAnchored(engine::GameObject& object) {
    // The object must already have a RectTransform. Only the anchors change: the position set
    // earlier now counts from the middle of the parent's top edge instead of its centre.
    auto& rect = *object.GetComponent<engine::RectTransform>();
    rect.anchorMin = {0.5f, 1};
    rect.anchorMax = {0.5f, 1};
    return rect;
}

}  // namespace

void ParkingJamScene::BuildUi(engine::Scene& scene, GameManager& game) {
    shell::UiBuilder ui(scene);
    auto& canvas = ui.Canvas("Canvas");
    // The layout constants are in pixels of this reference size, so another size would need them
    // worked out afresh.
    canvas.GetComponent<engine::Canvas>()->referenceSize = engine::Canvas::kPortraitSize;
    auto& panels = scene.CreateObject("UIManager").AddComponent<UIManager>();
    BuildHud(ui, canvas, game, panels);
    BuildLevelComplete(ui, canvas, game, panels);
    BuildGameOver(ui, canvas, game, panels);
    // This has to come before the coin flight, which finds its target among the headers by name.
    BuildHeaders(ui, canvas, panels);
    BuildCoinFlight(scene, ui, canvas, panels);
}

void ParkingJamScene::BuildHud(shell::UiBuilder& ui, engine::GameObject& canvas, GameManager& game, UIManager& panels) {
    auto& scene = canvas.scene();
    auto& menu = Overlay(scene, canvas, "MainMenuDialogue", true);
    panels.StartHint = &Caption(ui, menu, "Hint", UIManager::kStartHint, kHintPosition, kHintSize, kBodyFont);
    Button(ui, menu, "gomenu", "Home", kHomePosition, kHudButton, [&game] { game.gomenu(); });
    Button(ui, menu, "RetryBtn", "Restart", kRestartPosition, kHudButton, [&game] { game.RetryBtn(); });
    panels.MainMenuDialogue = &menu;
    // The two overlays put their hints in the same place, so one starts active and the other
    // inactive.
    auto& play = Overlay(scene, canvas, "GamePlayDialogue", false);
    Caption(ui, play, "Hint", "Drive every car out of the lot", kHintPosition, kHintSize, kBodyFont);
    panels.GamePlayDialogue = &play;
}

void ParkingJamScene::BuildLevelComplete(shell::UiBuilder& ui, engine::GameObject& canvas, GameManager& game,
                                         UIManager& panels) {
    auto& panel = ui.Panel(canvas, "LevelCompleteDialogue", false);
    // Light on the panel's dark frame, as every other panel's words.
    Caption(ui, panel, "Title", "Lot cleared!", kTitlePosition, kTitleSize, kTitleFont, shell::UiTheme::kAccent);
    // Beside the panel, not on it: the panel is off until the event it answers.
    auto& result = canvas.scene().CreateObject("LotResult").AddComponent<LotResult>();
    result.MovesText = &Caption(ui, panel, "Moves", "", kMovesPosition, kMovesSize, kBodyFont);
    for (int i = 0; i < LotStars::kMostStars; ++i)
        result.StarImages[static_cast<std::size_t>(i)] = &ui.Image(
            panel, "Star " + std::to_string(i + 1), shell::UiTheme::Icon::kStar,
            {(static_cast<float>(i) - 1) * kStarStep, kStarsRow}, kStarSize);
    Caption(ui, panel, "Reward", "Reward: " + std::to_string(GameManager::kLevelReward) + " coins", kBodyPosition,
            kBodySize, kBodyFont);
    // The button's name carries its amount, and name, caption and payout are all built from the
    // same constant.
    const std::string claim = "DoubleReward:" + std::to_string(GameManager::kLevelReward);
    Button(ui, panel, claim, "Claim " + std::to_string(GameManager::kLevelReward) + " coins", {0, kFirstButtonY},
           kResultButton, [&game] { game.DoubleReward(GameManager::kLevelReward); });
    // The video button and the bigger claim share this second row, so only one of them may show at
    // a time; the claim starts hidden.
    const Vector2 second{0, kFirstButtonY - kButtonStep};
    auto& bigClaim = Button(ui, panel, "DoubleReward:" + std::to_string(kVideoReward),
                            "Claim " + std::to_string(kVideoReward) + " coins", second, kResultButton,
                            [&game] { game.DoubleReward(kVideoReward); });
    bigClaim.gameObject().SetActive(false);
    // The video control hides itself; the bigger claim takes its place once
    // the video has paid out.
    auto& video = Button(ui, panel, "WatchVideo", "Watch a video for " + std::to_string(kVideoReward), second,
                         kResultButton, {});
    // The action is added after the button exists because it needs the button itself to pass on.
    // The click sound was bound at creation and still plays.
    video.AddListener([&game, &video] { game.WatchVideo(video.gameObject()); });
    // The callback is subscribed in the name of the very button it refers to, which ties the two
    // together.
    game.videoRewardFuncEvent.Add(bigClaim, [&bigClaim] { bigClaim.gameObject().SetActive(true); });
    Button(ui, panel, "NextBtn", "Next lot", {0, kFirstButtonY - 2 * kButtonStep}, kResultButton,
           [&game] { game.NextBtn(); });
    panels.LevelCompleteDialogue = &panel;
}

void ParkingJamScene::BuildGameOver(shell::UiBuilder& ui, engine::GameObject& canvas, GameManager& game,
                                    UIManager& panels) {
    auto& panel = ui.Panel(canvas, "GameOverDialogue", false);
    Caption(ui, panel, "Title", "Crashed into the road works!", kTwoLineTitlePosition, kTwoLineTitleSize, kTitleFont,
            shell::UiTheme::kAccent);
    Caption(ui, panel, "Hint", "Wait for the cart to pass before you swipe", kBodyPosition, kBodySize, kBodyFont);
    // The first two button rows are placed as on the level-complete panel, so both panels line up.
    Button(ui, panel, "RetryBtn", "Try again", {0, kFirstButtonY}, kResultButton, [&game] { game.RetryBtn(); });
    Button(ui, panel, "gomenu", "Home", {0, kFirstButtonY - kButtonStep}, kResultButton, [&game] { game.gomenu(); });
    panels.GameOverDialogue = &panel;
}

void ParkingJamScene::BuildHeaders(shell::UiBuilder& ui, engine::GameObject& canvas, UIManager& panels) {
    auto& level = ui.Image(canvas, "GamePlayLevelNumberParent", "", kLevelHeader, kLevelHeaderSize);
    level.color = kHeaderFill;
    // The image is placed first and anchored to the top afterwards, so the y in its position is a
    // distance from the canvas's top edge.
    panels.GamePlayLevelNumberParent = &TopAnchored(level.gameObject());
    panels.GamePlayLevelNumberText = &Caption(ui, level.gameObject(), "GamePlayLevelNumberText", "Level 1", {},
                                              kLevelHeaderSize, kButtonFont);
    auto& coins = ui.Image(canvas, "CoinTextParent", "", kCoinHeader, kCoinHeaderSize);
    coins.color = kHeaderFill;
    panels.CoinTextParent = &TopAnchored(coins.gameObject());
    // The coin flight looks for this icon under its parent by both names, so renaming either means
    // changing the path there.
    ui.Image(coins.gameObject(), "CoinIcon", "coin", kCoinIcon, kCoinIconSize);
    panels.CoinText = &Caption(ui, coins.gameObject(), "CoinText", "0", kCoinTextPosition, kCoinTextSize, kButtonFont);
}

// The flying coins start from the middle of the screen and land on the coin
// icon; neither they nor their holder take the pointer, so the buttons beneath still do.
void ParkingJamScene::BuildCoinFlight(engine::Scene& scene, shell::UiBuilder& ui, engine::GameObject& canvas,
                                      UIManager& panels) {
    auto& counter = scene.CreateObject("GameCurrencyHandler").AddComponent<GameCurrencyHandler>();
    counter.UI = &panels;
    auto& parent = ui.Image(canvas, "CoinParent", "", {}, kFlyingCoin);
    // The holder is an invisible image: it is there to place the coins at the canvas's centre, not
    // to be seen.
    parent.color = engine::Color::clear();
    parent.raycastTarget = false;
    auto& flight = scene.CreateObject("CurrencyAnimationHandler").AddComponent<CurrencyAnimationHandler>();
    flight.CoinParent = &parent.gameObject();
    // The path is looked up once, here, from the canvas down.
    flight.CoinTarget = canvas.Find("CoinTextParent/CoinIcon");
    flight.clip = engine::AudioClip::Named("coin_fly", kCoinClipSeconds);
    flight.CoinTemplate = [](engine::GameObject& under) -> engine::GameObject& {
        // A new builder is made from the holder's scene because this function runs after the
        // builder in BuildUi has gone; capturing that one would leave a dangling reference.
        auto& image = shell::UiBuilder(under.scene()).Image(under, "Coin", "coin", {}, kFlyingCoin);
        image.raycastTarget = false;
        auto& coin = image.gameObject();
        coin.AddComponent<engine::AudioSource>();
        return coin;
    };
}

}  // namespace puzzle
