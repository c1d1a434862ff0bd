#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

namespace shell {

// The look every screen shares: colours, type sizes, control sizes, the
// rows panels share and the names of the drawn icons. Scene
// builders take their values from here (through UiBuilder); the renderer
// draws the sprites and icons named here.
class UiTheme {
public:
    // Colours.
    static constexpr engine::Color kInk{1, 1, 1, 1};                     // text on panels
    static constexpr engine::Color kDarkInk{0.2f, 0.1f, 0.02f, 1};       // text on orange buttons
    static constexpr engine::Color kAccent{1, 0.82f, 0.2f, 1};           // titles, numbers, coins
    static constexpr engine::Color kWarning{1, 0.45f, 0.35f, 1};         // refusals ("Not enough coins")
    static constexpr engine::Color kMuted{0.75f, 0.8f, 0.9f, 1};         // hints, secondary text
    static constexpr engine::Color kScrim{0.02f, 0.03f, 0.08f, 0.72f};   // behind a popup card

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
    struct Icon {
        static constexpr const char* kPause = "icon_pause";
        static constexpr const char* kPlay = "icon_play";
        static constexpr const char* kRestart = "icon_restart";
        static constexpr const char* kHome = "icon_home";
        static constexpr const char* kLevels = "icon_levels";
        static constexpr const char* kNext = "icon_next";
        static constexpr const char* kPrevious = "icon_previous";
        static constexpr const char* kCamera = "icon_camera";
        static constexpr const char* kCameraHeight = "icon_height";
        static constexpr const char* kMirror = "icon_mirror";
        static constexpr const char* kRespawn = "icon_respawn";
        static constexpr const char* kGear = "icon_gear";
        static constexpr const char* kLock = "icon_lock";
        static constexpr const char* kCoin = "icon_coin";
        static constexpr const char* kStar = "icon_star";
        static constexpr const char* kSound = "icon_sound";
        static constexpr const char* kMusic = "icon_music";
        static constexpr const char* kBack = "icon_back";
        static constexpr const char* kClose = "icon_close";
        static constexpr const char* kVideo = "icon_video";
        static constexpr const char* kBus = "icon_bus";
        static constexpr const char* kParking = "icon_parking";
        static constexpr const char* kRoute = "icon_route";
        static constexpr const char* kRoad = "icon_road";
        static constexpr const char* kJam = "icon_jam";
        static constexpr const char* kShop = "icon_shop";
        static constexpr const char* kSettings = "icon_settings";
        static constexpr const char* kPointer = "icon_pointer";
        static constexpr const char* kPedal = "icon_pedal";
        static constexpr const char* kBrake = "icon_brake";
        static constexpr const char* kLeft = "icon_left";
        static constexpr const char* kRight = "icon_right";
        static constexpr const char* kTilt = "icon_tilt";
    };
    static constexpr const char* kIconPrefix = "icon_";
};

}  // namespace shell
