/*
 * Fixes the sprite names of the icons as compile-time strings, so that code setting a sprite and
 * code recognising it share one spelling. There is no state and no instance is needed. The
 * constants are plain character pointers: compare them through a std::string such as
 * Image::sprite, since == between two pointers compares addresses and not text.
 */
#pragma once

namespace engine {

// The icons the renderer draws in code, by name: an Image child named "Icon"
// on a button whose sprite is one of these. The game picks them (through
// its theme) and the front-end paints them, so the names live here.
struct IconName {
    // The constants below spell this prefix out rather than being built from it, so changing it
    // means changing each of them too.
    static constexpr const char* kPrefix = "icon_";

    static constexpr const char* kPause = "icon_pause";
    static constexpr const char* kPlay = "icon_play";
    static constexpr const char* kRestart = "icon_restart";
    static constexpr const char* kHome = "icon_home";
    static constexpr const char* kLevels = "icon_levels";
    static constexpr const char* kNext = "icon_next";
    static constexpr const char* kPrevious = "icon_previous";
    static constexpr const char* kCamera = "icon_camera";
    // The one string that does not follow its constant's name: the text is "icon_height", without
    // the word camera.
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
    // Distinct from kGear: the strings differ, so a sprite set to one does not match the other.
    static constexpr const char* kSettings = "icon_settings";
    static constexpr const char* kPointer = "icon_pointer";
    static constexpr const char* kPedal = "icon_pedal";
    static constexpr const char* kBrake = "icon_brake";
    static constexpr const char* kLeft = "icon_left";
    static constexpr const char* kRight = "icon_right";
    static constexpr const char* kTilt = "icon_tilt";
    static constexpr const char* kPaint = "icon_paint";
    static constexpr const char* kDecal = "icon_decal";
    static constexpr const char* kWrap = "icon_wrap";
    static constexpr const char* kCheck = "icon_check";
    static constexpr const char* kUnlocked = "icon_unlocked";
    static constexpr const char* kRing = "icon_ring";
};

}  // namespace engine
