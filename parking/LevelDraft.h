#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "parking/ParkingLevel.h"
#include "parking/RouteProof.h"

namespace parking {

// Obstacle shapes: width (x), height (y), length (z), in metres.
struct ObstacleKind {
    const char* name;
    engine::Vector3 size;
};

inline constexpr ObstacleKind kCone{"cone", {0.5f, 0.8f, 0.5f}};
inline constexpr ObstacleKind kBarrier{"barrier", {0.4f, 1.0f, 2.5f}};
inline constexpr ObstacleKind kParkedCar{"car", {2.0f, 1.5f, 4.5f}};
inline constexpr ObstacleKind kKerb{"kerb", {0.3f, 0.15f, 3.0f}};
inline constexpr ObstacleKind kPillar{"pillar", {0.6f, 3.0f, 0.6f}};

// A level being generated once its route is laid: places obstacles beside
// the route and slides each one outwards until the bus sweeping the route
// misses it, so every placement is as tight as the bus allows. A low kerb
// counts under the whole body, so the wheels of any smaller bus miss it too.
class LevelDraft {
public:
    LevelDraft(ParkingLevel& level, BusEnvelope bus);

    // An obstacle at `center` turned to `yaw`, pushed along `away` until clear.
    void Hurdle(const ObstacleKind& kind, engine::Vector3 center, float yaw, engine::Vector3 away);
    // A row of obstacles `offset` metres to one side (+1 right, -1 left) of
    // route points [from, to), one every `spacing` metres of route.
    void Row(const ObstacleKind& kind, std::size_t from, std::size_t to, float side, float offset, float spacing);
    // A gate across route point `at`: two obstacles leaving `gap` metres between them.
    void Gate(const ObstacleKind& kind, std::size_t at, float gap);
    // The finish bay round the route's end, `slack` metres roomier than the bus
    // each way, its closed end behind the last move with the finish trigger
    // there, and parked cars or cones beside.
    void Bay(float slack, const ObstacleKind& flank);
    // A solid upper deck `height` high under the route's steps [from, to),
    // square to route point `from`, running from `begin` metres ahead of it to
    // `end` (by default just past the route).
    void Deck(std::size_t from, std::size_t to, float height, float begin, std::optional<float> end = std::nullopt);
    // Walls round everything placed so far, `margin` metres out, square to `yaw`.
    void LotWalls(float yaw, float margin);

    std::size_t Points() const { return level_.route.size(); }

private:
    bool Clear(const LevelBox& box) const;
    LevelBox Settled(LevelBox clear, engine::Vector3 away, bool pushed) const;
    std::array<engine::Vector3, 4> BodyCorners(const SweepSample& s) const;

    ParkingLevel& level_;
    BusEnvelope bus_;
    std::vector<SweepSample> sweep_;
};

}  // namespace parking
