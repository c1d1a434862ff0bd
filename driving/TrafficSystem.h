#pragma once

#include <array>
#include <memory>
#include <vector>

#include "driving/CityMap.h"
#include "driving/RoadGraph.h"
#include "driving/TrafficCar.h"
#include "driving/TrafficSignal.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/vehicle/BusFootprint.h"

namespace engine {
class NavMeshSurface;
}

namespace driving {

// The city's traffic: up to `maxCars` cars near the bus, each keeping its
// lane, stopping at red and yellow lights and at stop signs (then going),
// keeping a gap behind whatever is ahead of it on its way — another car, the
// bus by its outline, a person on a crossing — and entering a junction only
// when nobody crossing its way is in it (the bus included) and there is room
// beyond; at stop signs cars go in the order they stopped, at lights only
// when they can be across before the crossing arm's green. A car never
// moves into the bus: it stands instead, and behind a bus standing in its
// lane it goes round it when the other lane is free (TrafficPass). Cars
// appear out of the player's sight and go when far behind. Every choice comes from the
// engine's seeded random source, so a run replays exactly. Steps with physics.
class TrafficSystem : public engine::Component {
public:
    static constexpr int kDefaultCars = 30;
    static constexpr float kSpawnNear = 90;  // metres from the bus
    static constexpr float kSpawnFar = 230;
    static constexpr float kSightDistance = 160;  // nearer than this and in front of the camera is in sight
    static constexpr float kRemoveFar = 260;
    static constexpr float kSpawnGap = 18;       // clear lane around a new car
    static constexpr float kSpawnPeriod = 0.5f;  // seconds between spawns
    static constexpr int kSpawnTries = 8;
    static constexpr float kAccel = 3;            // m/s²
    static constexpr float kComfortBrake = 3.5f;  // m/s²
    static constexpr float kHardBrake = 9;        // m/s²
    static constexpr float kStandingGap = 2.5f;   // metres left to what is ahead
    static constexpr float kLookAhead = 60;       // metres
    static constexpr float kSideClearance = 0.4f;
    static constexpr float kSignWait = 1;   // seconds stood at a stop sign
    static constexpr float kAtLine = 1.5f;  // metres: front at the line
    static constexpr float kPersonHalf = 0.4f;
    // Cars wait farther back behind the bus, room to pull out round it.
    static constexpr float kBusGap = 6;
    // Nearer than this to the bus's outline counts as touching it.
    static constexpr float kTouchMargin = 0.1f;
    // Crossing arms' lights run one and a half phases apart, so each green
    // ends half a phase before the crossing one begins.
    static constexpr float kCrossingGreenGap = 0.5f * TrafficSignal::kPhaseSeconds;
    // The bus takes a junction while in its middle, or while coming at it
    // from no farther than its stop lines and this (more than a bus needs to
    // stop from cruising, so a car does not go in once the bus can no longer
    // wait for it), however slowly: pulling away from a stop sign too.
    static constexpr float kBusComingFrom = 30;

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
    // Whether two ways across one junction meet.
    static bool Conflict(const TrafficCar::Junction& mine, const TrafficCar::Junction& theirs);

private:
    enum class Kind { Car, Bus, Passing, Person };
    struct Obstacle {
        engine::Vector3 position;
        float halfLength = 0;
        float halfWidth = 0;
        const TrafficCar* car = nullptr;  // the car it is, or the passing car whose way it is
        Kind kind = Kind::Car;
    };
    struct Ahead {
        float clear = 0;  // metres from the car's front
        Kind kind = Kind::Car;
    };

    void GatherObstacles();
    void AddBus();
    void AddPassingWays();
    void Drive(TrafficCar& car, float seconds);
    void GetRoundTheBus(TrafficCar& car, Ahead& ahead);
    // Metres the car's front may still go before it must stand.
    float FreeDistance(TrafficCar& car, const Ahead& ahead);
    Ahead ClearAhead(const TrafficCar& car) const;
    // The stretch of a car's track looked at, metres from its start.
    struct Stretch {
        float from = 0;
        float span = 0;
    };
    // `at`: where the car is, on the ground plane.
    void Consider(const TrafficCar& car, engine::Vector3 at, const TrafficTrack::Extent& way, const Obstacle& other,
                  Stretch looked, Ahead& nearest) const;
    void BusAhead(const TrafficCar& car, engine::Vector3 at, const TrafficTrack::Extent& way, Ahead& nearest) const;
    bool MustWaitAt(TrafficCar& car, TrafficCar::Junction& junction, float clearAhead);
    bool TooLateForGreen(const TrafficCar& car, const TrafficCar::Junction& junction,
                         const TrafficSignal& signal) const;
    // Seconds the car needs from where it is to `distance` on its track,
    // pulling away and slowing for its turns as it drives.
    float SecondsTo(const TrafficCar& car, float distance) const;
    bool JunctionTaken(const TrafficCar& car, const TrafficCar::Junction& junction) const;
    bool BusTakes(const TrafficCar::Junction& junction) const;
    bool WaitsOnGreen(int junction, engine::Vector3 outward) const;
    bool WouldTouchBus(const TrafficCar& car, float metres) const;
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
    float widest_ = 0;                 // the largest half width among them
    bool busThere_ = false;
    engine::BusFootprint bus_;
    static constexpr std::size_t kBusOutlinePoints = 96;
    std::array<engine::Vector3, kBusOutlinePoints> busOutline_{};
    std::size_t busOutlineCount_ = 0;
    engine::Vector3 busVelocity_;
    float spawnTimer_ = 0;
    int made_ = 0;
    long stopTurns_ = 0;  // stops done at stop signs so far
};

}  // namespace driving
