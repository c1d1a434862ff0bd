/*
 * Lays three rows of buttons on a pause panel: steering schemes, gear choices and looks. Build
 * hands the images of the steering and gear buttons to the caller's ControlSelectors and to a
 * PauseSelectorMarks component it adds to the panel, which then swaps their sprites to follow the
 * vehicle settings. Clicks go to the caller's handlers, and the badges of the look row come back
 * in the View.
 */
#include "shell/PauseControls.h"

#include <fmt/format.h>

#include <string>

#include "engine/ui/Button.h"
#include "shell/ControlScheme.h"
#include "shell/GameplayPanels.h"
#include "shell/PauseSelectorMarks.h"
#include "shell/UiBuilder.h"
#include "shell/UiTheme.h"

namespace shell {
namespace {

using engine::Vector2;
using Icon = UiTheme::Icon;

constexpr Vector2 kSelectorSize{210, 76};
constexpr float kSelectorColumn = -120;
constexpr float kSelectorStep = 230;
constexpr float kSteeringRow = 0;
constexpr float kGearRow = -80;
constexpr float kLookRow = -158;
constexpr Vector2 kLookSize{210, 64};
constexpr Vector2 kBadgeSize{30, 30};
// Measured from the button's centre: 210 / 2 - 22 = 83, so the 30 wide badge spans 68 to 98 and
// stays inside the edge at 105.
constexpr Vector2 kBadgePosition{kLookSize.x / 2 - 22, 0};
constexpr Vector2 kAdBadgeSize{40, 30};
// The mirror side: -105 + 30 = -75, so the 40 wide mark spans -95 to -55, far from the state
// badge.
constexpr Vector2 kAdBadgePosition{-kLookSize.x / 2 + 30, 0};

// Columns 0, 1 and 2 are centred at -120, 110 and 340, which leaves 20 between buttons 210 wide.
float Column(int index) { return kSelectorColumn + kSelectorStep * static_cast<float>(index); }

engine::Ref<engine::Image> Selector(UiBuilder& ui, engine::GameObject& panel, const char* handler, int argument,
                                    const char* caption, Vector2 position, std::function<void()> onClick) {
    // The argument goes only into the object's name here; the click must carry its own copy, which
    // control and gear in Build bind.
    auto& button = ui.CaptionButton(panel, fmt::format("{}:{}", handler, argument), caption, position, kSelectorSize,
                                    std::move(onClick));
    // UiBuilder::Button puts the background image on the button's own object, so this is the image
    // whose sprite shows the selection.
    return button.gameObject().GetComponent<engine::Image>();
}

// A look button with its state badge at the right end; returns the button.
engine::GameObject& LookButton(UiBuilder& ui, engine::GameObject& panel, const char* handler, const char* caption,
                               int column, std::function<void()> onClick, engine::Ref<engine::Image>& badge) {
    auto& button = ui.CaptionButton(panel, handler, caption, {Column(column), kLookRow}, kLookSize, std::move(onClick));
    // The badge starts as a lock; its reference goes out through `badge` so that the icon can be
    // changed later.
    auto& image = ui.Image(button.gameObject(), "Badge", Icon::kLock, kBadgePosition, kBadgeSize);
    image.raycastTarget = false;
    badge = &image;
    return button.gameObject();
}

// The "watch an ad" mark on a locked look's button.
engine::Ref<engine::GameObject> AdBadge(UiBuilder& ui, engine::GameObject& button, const char* name) {
    auto& image = ui.Image(button, name, Icon::kVideo, kAdBadgePosition, kAdBadgeSize);
    image.raycastTarget = false;
    return &image.gameObject();
}

}  // namespace

PauseControls::View PauseControls::Build(UiBuilder& ui, engine::GameObject& panel, ControlSelectors& s,
                                         const Handlers& handlers, const Looks& looks) {
    s.selectedSprite = UiTheme::Sprite::kSelected;
    s.deSelectedSprite = UiTheme::Sprite::kDeselected;
    s._selected = UiTheme::Sprite::kSelected;
    s.not_selected = UiTheme::Sprite::kDeselected;
    // The inner lambda copies the handler, so the buttons stay usable after the caller's Handlers
    // object is gone. The outer one holds a reference, which is enough as it is called only during
    // Build.
    const auto control = [&handlers](int scheme) { return [on = handlers.control, scheme] { on(scheme); }; };
    const auto gear = [&handlers](int choice) { return [on = handlers.gear, choice] { on(choice); }; };

    // The component can exist before its buttons, because Mark skips a reference that is still
    // empty.
    auto& marks = panel.AddComponent<PauseSelectorMarks>();
    GameplayPanels::RowLabel(ui, panel, "ControlLabel", "Steering", kSteeringRow);
    s.steer_img_gp = marks.wheel = Selector(ui, panel, "Control", ControlScheme::kSteeringWheel, "Wheel",
                                            {Column(0), kSteeringRow}, control(ControlScheme::kSteeringWheel));
    s.button_img_gp = marks.buttons = Selector(ui, panel, "Control", ControlScheme::kTouchButtons, "Buttons",
                                               {Column(1), kSteeringRow}, control(ControlScheme::kTouchButtons));
    // Tilt is stored in the marks alone, without an entry in the ControlSelectors.
    marks.tilt = Selector(ui, panel, "Control", ControlScheme::kTilt, "Tilt", {Column(2), kSteeringRow},
                          control(ControlScheme::kTilt));

    GameplayPanels::RowLabel(ui, panel, "GearLabel", "Gears", kGearRow);
    s.manual_gear = marks.manual = Selector(ui, panel, "change_gear_system", ControlScheme::kManualGear, "Manual",
                                            {Column(0), kGearRow}, gear(ControlScheme::kManualGear));
    s.auto_gear = marks.automatic = Selector(ui, panel, "change_gear_system", ControlScheme::kAutomaticGear,
                                             "Automatic", {Column(1), kGearRow}, gear(ControlScheme::kAutomaticGear));

    View view;
    GameplayPanels::RowLabel(ui, panel, "LookLabel", "Look", kLookRow);
    LookButton(ui, panel, "change_blank", "Paint", 0, looks.paint, view.paintBadge);
    // LookButton has to run first, since its button is the parent of the ad mark; on the way it
    // also fills the view's badge.
    view.decalAd = AdBadge(ui, LookButton(ui, panel, "change_decal", "Decal", 1, looks.decal, view.decalBadge),
                           "ad_label_decal");
    view.wrapAd = AdBadge(ui, LookButton(ui, panel, "change_wrap", "Wrap", 2, looks.wrap, view.wrapBadge),
                          "ad_label_wrap");
    return view;
}

}  // namespace shell
