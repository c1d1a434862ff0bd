#pragma once

#include <deque>
#include <limits>
#include <span>

#include "engine/core/Vector3.h"

namespace driving {

// A traffic car's way ahead: lane-centre points, each with the speed allowed
// on the way to it, measured by distance from where the car first joined.
// Points behind the car are dropped as it goes, so the track stays short.
class TrafficTrack {
public:
    struct Point {
        engine::Vector3 position;
        float speedKmh = 0;
        float distance = 0;
    };

    void Append(engine::Vector3 position, float speedKmh);
    // Forgets the points the car has fully passed, keeping the one it left last.
    void DropBefore(float distance);
    // Moves the straight stretch [from, to] `offset` metres to the left, going
    // over in `taper` metres at each end, at most `speedKmh` along it: the way
    // round something standing in the lane. Returns how much longer the track
    // got; every distance past the stretch grows by that.
    // Ends the track at `distance`.
    void CutAfter(float distance);
    float Detour(float from, float to, float offset, float taper, float speedKmh);

    bool empty() const { return points_.empty(); }
    float end() const { return points_.empty() ? 0 : points_.back().distance; }
    engine::Vector3 last() const { return points_.back().position; }
    engine::Vector3 At(float distance) const;
    // Unit, on the ground plane.
    engine::Vector3 DirectionAt(float distance) const;
    float SpeedAt(float distance) const;
    // The distance of the point of the track nearest `position` within the
    // stretch [from, from + reach], and how far off the track it lies. Only
    // the track within `within` of the position is looked at: with none
    // there, the offset is the float maximum.
    struct Projection {
        float distance = 0;
        float offset = 0;
    };
    Projection Project(engine::Vector3 position, float from, float reach,
                       float within = std::numeric_limits<float>::infinity()) const;
    // The ground-plane box round the points Project looks at for the same
    // stretch (empty, holding nothing, if there are none): a position farther
    // than some offset from it lies farther than that from the track too, so
    // it need not be projected.
    struct Extent {
        float minX = std::numeric_limits<float>::infinity();
        float maxX = -std::numeric_limits<float>::infinity();
        float minZ = std::numeric_limits<float>::infinity();
        float maxZ = -std::numeric_limits<float>::infinity();

        bool Within(engine::Vector3 position, float margin) const;
    };
    Extent Stretch(float from, float reach) const;
    // The speed allowed at `from` and at every `step` metres after it, in one
    // walk along the track: speeds[k] is SpeedAt(from + k * step).
    void SpeedsAlong(float from, float step, std::span<float> speeds) const;

private:
    // The index of the segment that holds `distance` (ending at index + 1).
    std::size_t Segment(float distance) const;

    std::deque<Point> points_;
};

}  // namespace driving
