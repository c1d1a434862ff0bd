#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"
#include "shell/DrivingControls.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace shell {

struct ControlSelectors;
class UiBuilder;

// Builds what both gameplay scenes lay over the road, on one grid: the HUD's
// frame and controls, and the pause, fail, complete and loading panels.
// Controllers, scripts and tests find these objects by name, and each scene
// names them after its own controller's fields and handlers (parking's
// "OnResume", driving's "onResume"), so the names come in. What only one
// scene shows, its builder adds to what comes back, in the order given here.
class GameplayPanels {
public:
    // The HUD: square buttons along the top left, a column down the right.
    static constexpr float kTopRow = 304;
    static constexpr float kLeftColumn = -584;
    static constexpr float kColumnStep = 96;
    static constexpr float kRightColumn = 584;
    static constexpr float kSideRow = 200;
    static constexpr float kSideRowStep = 96;
    // The level's caption, clear of the banner ad across the top right.
    static constexpr engine::Vector2 kLevelCaptionPosition{-180, 304};
    static constexpr engine::Vector2 kLevelCaptionSize{220, 60};

    // A pause panel's rows: a heading on the left, its control on the right.
    static constexpr float kRowLabelColumn = -350;
    static constexpr engine::Vector2 kRowLabelSize{180, 56};
    static constexpr float kSliderColumn = 110;

    // The card of a result panel's offer (skip the level, double the reward) and its ad button.
    static constexpr engine::Vector2 kOfferPosition{0, 40};
    static constexpr engine::Vector2 kOfferSize{620, 150};
    static constexpr engine::Vector2 kOfferButtonPosition{170, 0};
    static constexpr engine::Vector2 kOfferButtonSize{240, 90};
    static constexpr engine::Vector2 kArrowSize{56, 56};

    // The wide buttons along a panel's foot, in three slots: the way on, restart, home.
    static constexpr float kActionRow = -240;
    static constexpr float kActionColumn = -150;
    static constexpr float kActionStep = 280;
    static constexpr engine::Vector2 kActionSize{260, 90};
    static constexpr int kOnwardSlot = 0;
    static constexpr int kRestartSlot = 1;
    static constexpr int kHomeSlot = 2;

    // A button's object name (the handler it calls) and its call.
    struct Handler {
        std::string name;
        std::function<void()> onClick;
    };
    // Where the pause panel's sliders sit; a scene without an effects volume has no sound row.
    struct PauseRows {
        std::optional<float> sound;
        float music;
    };
    struct Pause {
        engine::GameObject& panel;
        engine::Slider* vol;  // null without a sound row
        engine::Slider& musicSlider;
    };
    struct Result {
        engine::GameObject& panel;
        engine::Text& cash;
        engine::Text* reason;  // the fail panel's alone
    };

    // The square button in `slot` of the HUD's top row.
    static constexpr engine::Vector2 TopRowSlot(int slot) {
        return {kLeftColumn + kColumnStep * static_cast<float>(slot), kTopRow};
    }

    // The HUD's panel, which lets taps through to the road and the controls.
    static engine::GameObject& Hud(UiBuilder& ui, engine::GameObject& canvas, const std::string& name, bool active);
    static engine::Text& LevelCaption(UiBuilder& ui, engine::GameObject& hud, const std::string& name);
    // "controlsBtn", the HUD's size, holding the driving controls (a scene may
    // hide them all at once); the shift buttons go into `selectors`.
    static DrivingControlsView& Controls(UiBuilder& ui, engine::GameObject& hud, DrivingControls::Shifts shifts,
                                         ControlSelectors& selectors);

    // "PAUSED" with its sliders ("vol" under "SoundLabel", "musicSlider" under
    // "MusicLabel"); the scene's own rows come next, then Resume and Leave.
    static Pause BuildPause(UiBuilder& ui, engine::GameObject& canvas, const std::string& name, PauseRows rows);
    static void RowLabel(UiBuilder& ui, engine::GameObject& panel, const std::string& name, const std::string& text,
                         float row);
    // "LEVEL FAILED": its "Title", the reason line "failReason" and the player's coins.
    static Result BuildFail(UiBuilder& ui, engine::GameObject& canvas, const std::string& name,
                            engine::Vector2 reasonPosition, engine::Vector2 reasonSize);
    // "LEVEL COMPLETE": its "Title" and the player's coins.
    static Result BuildComplete(UiBuilder& ui, engine::GameObject& canvas, const std::string& name);
    // "loadingPanel" with its bar "LoadingImg" along the foot; `title`, when given, heads it.
    static engine::GameObject& BuildLoading(UiBuilder& ui, engine::GameObject& canvas, const std::string& title);

    // A wide button in `slot` of the panel's foot.
    static engine::Button& Foot(UiBuilder& ui, engine::GameObject& panel, int slot, const char* icon,
                                const std::string& caption, Handler handler);
    static engine::Button& Resume(UiBuilder& ui, engine::GameObject& panel, Handler handler);
    // Restart and home in their slots; returns the restart button.
    static engine::Button& Leave(UiBuilder& ui, engine::GameObject& panel, Handler restart, Handler home);

    // The offer's card, which is no target itself.
    static engine::Image& OfferCard(UiBuilder& ui, engine::GameObject& panel, const std::string& name);
    // The offer's ad button, "WatchVideo".
    static engine::Button& OfferButton(UiBuilder& ui, engine::GameObject& parent, const std::string& caption,
                                       std::function<void()> onClick);
    // An arrow along the offer's row, which is no target.
    static engine::Image& OfferArrow(UiBuilder& ui, engine::GameObject& parent, const std::string& name,
                                     engine::Vector2 position);
};

}  // namespace shell
