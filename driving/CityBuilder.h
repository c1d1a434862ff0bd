#pragma once

#include <memory>
#include <vector>

#include "driving/CityLook.h"
#include "driving/CityMap.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavGeometry.h"

namespace driving {

// Turns the city's data into its root object "City": the ground in tiles
// (wheel rays jitter on one huge box), each road's markings, bus shelters
// and signs in one mesh, each junction's crossings, stop lines and posts in
// one mesh, each block's pavement slab, buildings and street furniture in
// one mesh with its colliders beside it, and the hedge round the city.
// Buildings and the hedge are tagged "Building".
class CityBuilder {
public:
    static constexpr const char* kRootName = "City";
    static constexpr float kGroundTile = 152;
    static constexpr float kSignalHeight = 4.5f;
    static constexpr engine::Vector3 kSignalHead{0.4f, 1.2f, 0.35f};
    static constexpr int kSignalLamps = 3;
    static constexpr float kSignalLampRadius = 0.12f;
    static constexpr float kSignalLampDepth = 0.04f;

    static engine::GameObject& Build(engine::Scene& scene, const std::shared_ptr<const CityMap>& city);
    // The city's meshes, made at the first ask and kept while the city lives.
    static std::shared_ptr<const CityLook> LookOf(const std::shared_ptr<const CityMap>& city);
    // Makes the look and its colliders' triangle trees ahead of Build, on any thread.
    static void Prepare(const std::shared_ptr<const CityMap>& city);
    // Where people may walk: every block's pavement ring, the verges and every zebra crossing.
    static std::shared_ptr<const engine::NavGeometry> Walkable(const CityMap& city);
    // The centre of a signal head's lamp, top (0, red) to bottom (2, green).
    static engine::Vector3 SignalLamp(const SignalPost& post, float kerbHeight, int lamp);
    // Turns a lamp disc to face the traffic the post controls.
    static engine::Quaternion SignalFacing(float heading);
    // A block's slab outline at height y, counter-clockwise seen from above.
    static std::vector<engine::Vector3> Outline(engine::Vector3 min, engine::Vector3 max, float radius, float y);

private:
    static void AddGround(engine::Scene& scene, engine::GameObject& root, const CityMap& city, const CityLook& look);
    static void AddRoads(engine::Scene& scene, engine::GameObject& root, const CityLook& look);
    static void AddJunctions(engine::Scene& scene, engine::GameObject& root, const CityLook& look);
    static void AddBlocks(engine::Scene& scene, engine::GameObject& root, const CityLook& look);
    static void AddHedge(engine::Scene& scene, engine::GameObject& root, const CityLook& look);
};

}  // namespace driving
