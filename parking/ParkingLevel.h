#pragma once

#include <string>
#include <vector>

#include "engine/core/Vector3.h"

namespace parking {

// An upright box on the lot: centre and size in metres, turned by `yaw`
// degrees about the vertical axis. The lot's ground is y = 0, +z is north.
struct LevelBox {
    engine::Vector3 center;
    engine::Vector3 size;
    float yaw = 0;
    // What to build there: "cone", "barrier", "car", "kerb", "pillar", "wall",
    // "deck", "pad" ("" when the field it sits in says it all).
    std::string kind;
};

// A scripted platform (lift, ramp, slider, turntable). Its trigger's
// animation moves it from `box` by `endOffset` and turns it by `endYaw`
// over `seconds`; the proof of a level uses its end pose.
struct LevelPlatform {
    std::string name;
    std::string kind;  // "lift", "ramp", "slider", "turntable"
    LevelBox box;
    engine::Vector3 endOffset;
    float endYaw = 0;
    float seconds = 2;
    // A ramp's incline: its box's +z end is raised by this many degrees
    // (0 for flat platforms).
    float pitch = 0;
};

// A trigger pad that runs a TriggersParking action when the bus drives in.
// `trigger` is the ParkingTriggers value (top 0, bottom 1, front 2,
// frontFrwd 3, controlsBtnsTrue 4, child 5); the names refer to this level's
// platforms and blockers ("" for none).
struct LevelTrigger {
    LevelBox box;
    int trigger = 0;
    std::string platform;
    std::string blocker;
    std::string blocker1;
};

// A named barrier cube a trigger removes or puts up.
struct LevelBlocker {
    std::string name;
    LevelBox box;
    bool active = true;
};

// One point of the route that proves the level can be finished: where the
// bus's rear axle passes (the point a bus turns about) and its heading
// (degrees, 0 = +z) there. The route's first point is the spawn point, which
// the bus's middle stands on.
struct RoutePoint {
    engine::Vector3 position;
    float heading = 0;
};

// One parking level as the generator writes it to assets/parking/levels.json.
struct ParkingLevel {
    int index = 0;
    std::string name;
    int reward = 0;                // coins paid on completion
    bool reverseTutorial = false;  // the gear tutorial replaces the driving one
    engine::Vector3 start;         // where the bus starts, on the ground
    float startYaw = 0;
    LevelBox finish;  // the finish trigger, at the bay's inner end: touched only from inside the bay
    LevelBox bay;     // the painted bay the bus parks in
    // Tagged "Hurdle": touching one fails the level, with the body or, for a
    // kerb, with a wheel.
    std::vector<LevelBox> hurdles;
    std::vector<LevelBox> walls;  // solid, not hurdles (lot edges, ramp sides)
    std::vector<LevelBlocker> blockers;
    std::vector<LevelPlatform> platforms;
    std::vector<LevelTrigger> triggers;
    std::vector<RoutePoint> route;  // start to finish, through the platforms' end poses
};

}  // namespace parking
