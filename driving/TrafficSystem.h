#pragma once

#include <memory>
#include <vector>

#include "driving/CityMap.h"
#include "driving/RoadGraph.h"
#include "driving/TrafficCar.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class NavMeshSurface;
}

namespace driving {

class TrafficSignal;

// The city's traffic: up to `maxCars` cars near the bus, each keeping its
// lane, stopping at red and yellow lights and at stop signs (then going),
// keeping a gap behind whatever is ahead of it on its way — another car, the
// bus, a person on a crossing — and entering a junction only when nobody
// crossing its way is in it and there is room beyond; at stop signs cars go
// in the order they stopped. Cars appear out of
// the player's sight and go when far behind. Every choice comes from the
// engine's seeded random source, so a run replays exactly. Steps with physics.
class TrafficSystem : public engine::Component {
public:
    static constexpr int kDefaultCars = 30;
    static constexpr float kSpawnNear = 90;       // metres from the bus
    static constexpr float kSpawnFar = 230;
    static constexpr float kSightDistance = 160;  // nearer than this and in front of the camera is in sight
    static constexpr float kRemoveFar = 260;
    static constexpr float kSpawnGap = 18;        // clear lane around a new car
    static constexpr float kSpawnPeriod = 0.5f;   // seconds between spawns
    static constexpr int kSpawnTries = 8;
    static constexpr float kAccel = 3;            // m/s²
    static constexpr float kComfortBrake = 3.5f;  // m/s²
    static constexpr float kHardBrake = 9;        // m/s²
    static constexpr float kStandingGap = 2.5f;   // metres left to what is ahead
    static constexpr float kLookAhead = 60;       // metres
    static constexpr float kSideClearance = 0.4f;
    static constexpr float kSignWait = 1;         // seconds stood at a stop sign
    static constexpr float kAtLine = 1.5f;        // metres: front at the line
    static constexpr float kPersonHalf = 0.4f;

    int maxCars = kDefaultCars;

    // The city and, per signal post in the city's order, its light.
    void Configure(std::shared_ptr<const CityMap> city, std::vector<engine::Ref<TrafficSignal>> signals);

    void Start() override;
    void FixedUpdate() override;

    // Puts a car on a lane, `along` metres from its start.
    TrafficCar& Spawn(int lane, float along);

    const std::vector<engine::Ref<TrafficCar>>& cars() const { return cars_; }
    const RoadGraph& graph() const { return *graph_; }
    const CityMap& city() const { return *city_; }
    // The light over a lane's end, or null under a stop sign.
    const TrafficSignal* SignalOf(int lane) const;

private:
    struct Obstacle {
        engine::Vector3 position;
        float halfLength = 0;
        float halfWidth = 0;
        const TrafficCar* car = nullptr;
    };

    void GatherObstacles();
    void Drive(TrafficCar& car, float seconds);
    // Metres the car's front may still go before it must stand.
    float FreeDistance(TrafficCar& car);
    float ClearAhead(const TrafficCar& car) const;
    bool MustWaitAt(TrafficCar& car, TrafficCar::Junction& junction, float clearAhead);
    bool JunctionTaken(const TrafficCar& car, const TrafficCar::Junction& junction) const;
    static bool Conflict(const TrafficCar::Junction& mine, const TrafficCar::Junction& theirs);
    float SpeedAllowed(const TrafficCar& car) const;
    // Metres a car at `speed` (m/s) needs to stop in comfort.
    static float Braking(float speed);
    void SpawnUnseen(bool filling);
    bool Unseen(engine::Vector3 at, bool filling) const;
    bool LaneClear(engine::Vector3 at) const;
    void RemoveFar();
    engine::Vector3 BusPosition() const;

    std::shared_ptr<const CityMap> city_;
    std::unique_ptr<RoadGraph> graph_;
    std::vector<engine::Ref<TrafficSignal>> laneSignal_;  // per lane, for the junction it runs into
    std::vector<engine::Ref<TrafficCar>> cars_;
    std::vector<engine::Ref<engine::NavMeshSurface>> walkways_;
    std::vector<Obstacle> obstacles_;  // by x
    float widest_ = 0;                  // the largest half width among them
    float spawnTimer_ = 0;
    int made_ = 0;
    long stopTurns_ = 0;  // stops done at stop signs so far
};

}  // namespace driving
