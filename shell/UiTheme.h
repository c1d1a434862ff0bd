#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/ui/IconName.h"

namespace shell {

// The look every screen shares: colours, type sizes, control sizes, the
// rows panels share and the names of the drawn icons. Scene
// builders take their values from here (through UiBuilder); the renderer
// draws the sprites and icons named here.
class UiTheme {
public:
    // Colours.
    static constexpr engine::Color kInk{1, 1, 1, 1};                    // text on panels
    static constexpr engine::Color kDarkInk{0.2f, 0.1f, 0.02f, 1};      // text on orange buttons
    static constexpr engine::Color kAccent{1, 0.82f, 0.2f, 1};          // titles, numbers, coins
    static constexpr engine::Color kWarning{1, 0.45f, 0.35f, 1};        // refusals ("Not enough coins")
    static constexpr engine::Color kMuted{0.75f, 0.8f, 0.9f, 1};        // hints, secondary text
    static constexpr engine::Color kScrim{0.02f, 0.03f, 0.08f, 0.72f};  // behind a popup card

    // Type sizes, canvas pixels.
    static constexpr int kLogoSize = 96;
    static constexpr int kTitleSize = 44;
    static constexpr int kHeadingSize = 32;
    static constexpr int kBodySize = 26;
    static constexpr int kCaptionSize = 26;
    static constexpr int kSmallSize = 20;

    // Controls: nothing a finger presses is smaller than kMinTouch on either side.
    static constexpr float kMinTouch = 64;
    static constexpr engine::Vector2 kIconButton{88, 88};
    static constexpr engine::Vector2 kSmallButton{220, 80};
    static constexpr engine::Vector2 kWideButton{300, 90};
    static constexpr engine::Vector2 kLargeButton{380, 120};
    static constexpr float kIconShare = 0.6f;  // of an icon button's side
    static constexpr engine::Vector2 kSliderSize{460, 64};
    static constexpr float kScrollbarThickness = 64;

    // Rows every panel shares (anchored positions from the canvas centre, landscape).
    static constexpr engine::Vector2 kBackPosition{-584, 304};
    static constexpr engine::Vector2 kCoinsPosition{-380, 304};
    static constexpr engine::Vector2 kCoinsSize{240, 64};
    static constexpr engine::Vector2 kTitlePosition{0, 232};
    static constexpr engine::Vector2 kTitleBox{640, 64};
    static constexpr engine::Vector2 kPopupCardSize{760, 440};

    // Sprite names the renderer knows.
    struct Sprite {
        static constexpr const char* kPanel = "panel";
        static constexpr const char* kCard = "card";
        static constexpr const char* kScrim = "";
        static constexpr const char* kButton = "button";
        static constexpr const char* kSelected = "selected";
        static constexpr const char* kDeselected = "deselected";
        static constexpr const char* kTrack = "bar";
    };

    // Icons drawn in code: an Image child named "Icon" on a button.
    using Icon = engine::IconName;
    static constexpr const char* kIconPrefix = engine::IconName::kPrefix;
};

}  // namespace shell
