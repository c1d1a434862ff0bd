#pragma once

#include <string>
#include <vector>

#include "engine/core/Vector3.h"

namespace driving {

// The kinds of route point a level chains together.
enum class PointKind {
    Pick,      // PickPoint: a 2 s stop without passengers
    Sitting,   // Sitting_Script: passengers board during a 15 s stop
    Check,     // CheckPoint: a gate the bus drives through
    Drop,      // Droping_Script: four passengers get off, the route goes on
    LastDrop,  // Droping_Script with IsLast: the passengers get off and the level ends
    Final,     // DropPoint: the terminus; the level ends a second after arrival
};

const char* PointKindName(PointKind kind);
// False for an unknown name.
bool PointKindFromName(const std::string& name, PointKind& kind);
bool IsStop(PointKind kind);

struct LevelPoint {
    PointKind kind = PointKind::Check;
    engine::Vector3 position;
    float heading = 0;
    int stop = -1;  // the city's bus stop, for the stopping kinds
};

// One step of the lane-centre line the bus follows from the start through
// every point; `point` is the index of the point reached there, or -1.
struct RouteStep {
    engine::Vector3 position;
    float speedKmh = 0;
    int point = -1;
};

struct DrivingLevel {
    int index = 0;
    std::string name;
    int reward = 0;
    engine::Vector3 start;
    float startYaw = 0;
    std::vector<LevelPoint> points;
    std::vector<RouteStep> route;
    float length = 0;  // metres of route
};

}  // namespace driving
