/*
 * Builds the panels that gameplay scenes have in common: HUD, pause, fail, complete and loading,
 * plus the button rows and offer parts placed on them. A scene first builds a panel, then passes
 * it to helpers such as Resume, Leave or OfferButton, and keeps the returned references to fill in
 * texts and wire sliders. Hud lets the caller choose whether it starts active; the other panels
 * start hidden.
 */
#include "shell/GameplayPanels.h"

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/ControlSelectors.h"
#include "shell/DrivingControlsView.h"
#include "shell/UiBuilder.h"
#include "shell/UiTheme.h"

namespace shell {
namespace {

using engine::Vector2;
using Icon = UiTheme::Icon;

constexpr Vector2 kBarPosition{0, -250};
constexpr Vector2 kBarSize{900, 36};

// Result panels name their heading apart from the panel's own title.
engine::GameObject& ResultPanel(UiBuilder& ui, engine::GameObject& canvas, const std::string& name,
                                const std::string& title) {
    // No title is passed here, because the heading is added next under a name of its own.
    auto& panel = ui.Panel(canvas, name, false);
    ui.Title(panel, title).gameObject().SetName("Title");
    return panel;
}

engine::Slider& SliderRow(UiBuilder& ui, engine::GameObject& panel, const char* label, const char* text,
                          const char* slider, float row) {
    // Label and slider take the same row value and differ only in column, which keeps them on one
    // line.
    GameplayPanels::RowLabel(ui, panel, label, text, row);
    return ui.Slider(panel, slider, {GameplayPanels::kSliderColumn, row}, UiTheme::kSliderSize);
}

}  // namespace

engine::GameObject& GameplayPanels::Hud(UiBuilder& ui, engine::GameObject& canvas, const std::string& name,
                                        bool active) {
    auto& hud = ui.Panel(canvas, name, active);
    // The HUD's own image must let presses through, or it could catch those meant for what lies
    // behind it. This relies on ui.Panel having put an Image on the object.
    hud.GetComponent<engine::Image>()->raycastTarget = false;
    return hud;
}

engine::Text& GameplayPanels::LevelCaption(UiBuilder& ui, engine::GameObject& hud, const std::string& name) {
    return ui.Label(hud, name, "", kLevelCaptionPosition, kLevelCaptionSize, UiTheme::kHeadingSize);
}

DrivingControlsView& GameplayPanels::Controls(UiBuilder& ui, engine::GameObject& hud, DrivingControls::Shifts shifts,
                                              ControlSelectors& selectors) {
    auto& controls = ui.Group(hud, "controlsBtn", {}, {});
    auto* area = controls.GetComponent<engine::RectTransform>();
    // Anchors at opposite corners stretch the group, made with no size of its own, over the whole
    // HUD, giving DrivingControls::Build the canvas-sized parent it expects.
    area->anchorMin = {0, 0};
    area->anchorMax = {1, 1};
    auto& view = DrivingControls::Build(ui, controls, std::move(shifts));
    // The selectors get the same two shift buttons as the view, so a gear choice made through them
    // and the view's own updates act on the same objects.
    selectors.GearUp = view.gearUp;
    selectors.GearDown = view.gearDown;
    return view;
}

GameplayPanels::Pause GameplayPanels::BuildPause(UiBuilder& ui, engine::GameObject& canvas, const std::string& name,
                                                 PauseRows rows) {
    auto& panel = ui.Panel(canvas, name, false, "PAUSED");
    // The sound row is optional: without a position for it no slider is built and the result holds
    // null, so callers check it before use. The music row is always there.
    auto* vol = rows.sound ? &SliderRow(ui, panel, "SoundLabel", "Sound", "vol", *rows.sound) : nullptr;
    auto& music = SliderRow(ui, panel, "MusicLabel", "Music", "musicSlider", rows.music);
    return {panel, vol, music};
}

void GameplayPanels::RowLabel(UiBuilder& ui, engine::GameObject& panel, const std::string& name,
                              const std::string& text, float row) {
    ui.RowLabel(panel, name, text, {kRowLabelColumn, row}, kRowLabelSize);
}

GameplayPanels::Result GameplayPanels::BuildFail(UiBuilder& ui, engine::GameObject& canvas, const std::string& name,
                                                 Vector2 reasonPosition, Vector2 reasonSize) {
    auto& panel = ResultPanel(ui, canvas, name, "LEVEL FAILED");
    // Left blank for the scene to write why the level failed.
    auto& reason = ui.Label(panel, "failReason", "", reasonPosition, reasonSize);
    return {panel, ui.CoinBalance(panel), &reason};
}

GameplayPanels::Result GameplayPanels::BuildComplete(UiBuilder& ui, engine::GameObject& canvas,
                                                     const std::string& name) {
    auto& panel = ResultPanel(ui, canvas, name, "LEVEL COMPLETE");
    // A completed level has no reason label, so code that handles both kinds of Result must allow
    // for null here.
    return {panel, ui.CoinBalance(panel), nullptr};
}

engine::GameObject& GameplayPanels::BuildLoading(UiBuilder& ui, engine::GameObject& canvas, const std::string& title) {
    auto& loading = ui.Panel(canvas, "loadingPanel", false, title);
    // The bar isn't returned, so code that needs it looks it up by name under the loading panel.
    ui.Image(loading, "LoadingImg", UiTheme::Sprite::kTrack, kBarPosition, kBarSize).raycastTarget = false;
    return loading;
}

engine::Button& GameplayPanels::Foot(UiBuilder& ui, engine::GameObject& panel, int slot, const char* icon,
                                     const std::string& caption, Handler handler) {
    // Slot 0 lies at kActionColumn and slot 2 two steps further along the same row; two buttons
    // given the same slot would cover each other.
    const Vector2 position{kActionColumn + kActionStep * static_cast<float>(slot), kActionRow};
    // Only onClick is moved out of the handler, so its name stays intact whichever argument is
    // evaluated first.
    return ui.IconCaptionButton(panel, handler.name, icon, caption, position, kActionSize, std::move(handler.onClick));
}

engine::Button& GameplayPanels::Resume(UiBuilder& ui, engine::GameObject& panel, Handler handler) {
    // Shares the foot row with the two buttons Leave adds, each in its own slot, so a pause panel
    // can call both in either order.
    return Foot(ui, panel, kOnwardSlot, Icon::kPlay, "Resume", std::move(handler));
}

engine::Button& GameplayPanels::Leave(UiBuilder& ui, engine::GameObject& panel, Handler restart, Handler home) {
    // The Restart button is the one returned, for a caller that wants to adjust it; Home is built
    // after it and stays reachable by its handler's name.
    auto& button = Foot(ui, panel, kRestartSlot, Icon::kRestart, "Restart", std::move(restart));
    Foot(ui, panel, kHomeSlot, Icon::kHome, "Home", std::move(home));
    return button;
}

engine::Image& GameplayPanels::OfferCard(UiBuilder& ui, engine::GameObject& panel, const std::string& name) {
    auto& card = ui.Image(panel, name, UiTheme::Sprite::kCard, kOfferPosition, kOfferSize);
    // The card is a backdrop and leaves presses to the controls around it.
    card.raycastTarget = false;
    return card;
}

engine::Button& GameplayPanels::OfferButton(UiBuilder& ui, engine::GameObject& parent, const std::string& caption,
                                            std::function<void()> onClick) {
    // Each offer button has the same fixed name, so with several panels in a scene a search should
    // start from the parent. The position counts from that parent too, be it a card or a panel.
    return ui.IconCaptionButton(parent, "WatchVideo", Icon::kVideo, caption, kOfferButtonPosition, kOfferButtonSize,
                                std::move(onClick));
}

engine::Image& GameplayPanels::OfferArrow(UiBuilder& ui, engine::GameObject& parent, const std::string& name,
                                          Vector2 position) {
    auto& arrow = ui.Image(parent, name, Icon::kNext, position, kArrowSize);
    // Decoration only: it must not take the press when it lies over a button.
    arrow.raycastTarget = false;
    return arrow;
}

}  // namespace shell
