#pragma once

#include <memory>
#include <string>
#include <vector>

#include "driving/CityMap.h"
#include "driving/DrivingLevel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavGeometry.h"

namespace driving {

// Turns one driving level into its root object "Level<number>", built
// inactive: first child "StartPoint" (the bus's start pose), then the
// route points in order, each handing on to the next, only the first
// active. A stop is an assembly "Point<k>" at the bus's pose there, with
// its navigation mesh, trigger "Trigger", glowing marker, route line and
// passengers; a gate is "Point<k>" itself. Each point draws the route line
// from the point before it.
class DrivingLevelBuilder {
public:
    static constexpr const char* kStartName = "StartPoint";
    static constexpr const char* kTriggerName = "Trigger";
    static constexpr int kLeavingPassengers = 4;

    // An empty root when `filled` is false: a scene load plays one level only.
    static engine::GameObject& Build(engine::Scene& scene, const DrivingLevel& level, const CityMap& city,
                                     const std::shared_ptr<const engine::NavGeometry>& walkable, bool filled);
    static std::string RootName(int index);
    // The route points' objects of a built level, in order.
    static std::vector<engine::GameObject*> Points(const engine::GameObject& root);
};

}  // namespace driving
