/*
 * Checks the queries on a track against each other over one shared shape: a bulk speed read
 * against single reads, a stretch's extent against projection, and projection within a margin
 * against projection without one. The plainer query serves as the reference, so no numbers have to
 * be worked out for the curve. The two grid sweeps count their hits, so a sweep that meets nothing
 * cannot pass.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "driving/TrafficTrack.h"

namespace {

using driving::TrafficTrack;
using engine::Vector3;

// A straight stretch into a quarter turn and out along x, each stretch with
// its own speed limit.
TrafficTrack TurningTrack() {
    TrafficTrack track;
    track.Append({0, 0, 0}, 50);
    track.Append({0, 0, 20}, 50);
    // Walks a circle of radius 10 about x 10, z 20 in ten-degree steps. Step 9 is 90 degrees and
    // lands on about (10, 0, 30), where the last stretch sets off along x. Step 0 is left out
    // because it would repeat the point before it.
    for (int step = 1; step <= 9; ++step) {
        const float angle = static_cast<float>(step) * 10 * 3.14159265f / 180;
        track.Append({10 - 10 * std::cos(angle), 0, 20 + 10 * std::sin(angle)}, 20);
    }
    track.Append({40, 0, 30}, 40);
    return track;
}

TEST(TrafficTrackTest, SpeedsAlongReadWhatSpeedAtReadsAtEachStep) {
    const TrafficTrack track = TurningTrack();
    // The chords of the turn add up to about 15.7, so the track is some 65.7 long. From 55 the 13
    // samples run to 115, well past the end; 19.9 and 20 sit either side of the turn's start.
    for (const float from : {0.0f, 7.5f, 19.9f, 20.0f, 31.0f, 55.0f}) {
        SCOPED_TRACE(from);
        std::array<float, 13> speeds{};
        track.SpeedsAlong(from, 5, speeds);
        for (std::size_t k = 0; k < speeds.size(); ++k)
            EXPECT_EQ(speeds[k], track.SpeedAt(from + static_cast<float>(k) * 5)) << "step " << k;
    }
}

TEST(TrafficTrackTest, SpeedsAlongAnEmptyTrackAreNone) {
    std::array<float, 3> speeds{1, 1, 1};
    TrafficTrack().SpeedsAlong(0, 5, speeds);
    EXPECT_EQ(speeds, (std::array<float, 3>{0, 0, 0}));
}

// What lies near the way ahead must lie within its stretch, or traffic
// would skip a car it should queue behind.
TEST(TrafficTrackTest, EveryPositionNearTheWayAheadLiesWithinItsStretch) {
    const TrafficTrack track = TurningTrack();
    constexpr float kMargin = 2.5f;
    for (const float from : {0.0f, 18.0f, 30.0f}) {
        const TrafficTrack::Extent way = track.Stretch(from, 30);
        int near = 0;
        for (float x = -10; x <= 50; x += 0.5f) {
            for (float z = -10; z <= 40; z += 0.5f) {
                // The grid hangs 3 above a track at height 0, more than the margin of 2.5. Some
                // points must still count as near, so the offset has to leave height out.
                const Vector3 at{x, 3, z};
                if (track.Project(at, from, 30).offset > kMargin) continue;
                ++near;
                EXPECT_TRUE(way.Within(at, kMargin)) << "from " << from << " at " << x << ", " << z;
            }
        }
        EXPECT_GT(near, 0);
    }
}

// Looking only near the position finds exactly what looking everywhere
// finds, wherever the track passes within reach; elsewhere it finds nothing.
TEST(TrafficTrackTest, ProjectingWithinAMarginFindsTheSamePointOrNone) {
    const TrafficTrack track = TurningTrack();
    constexpr float kWithin = 2.5f;
    for (const float from : {0.0f, 18.0f, 30.0f}) {
        int near = 0;
        for (float x = -10; x <= 50; x += 0.5f) {
            for (float z = -10; z <= 40; z += 0.5f) {
                const Vector3 at{x, 3, z};
                const auto everywhere = track.Project(at, from, 30);
                const auto nearby = track.Project(at, from, 30, kWithin);
                if (everywhere.offset > kWithin) {
                    // A miss only has to report an offset beyond the margin; its exact value is
                    // left open.
                    EXPECT_GT(nearby.offset, kWithin) << "from " << from << " at " << x << ", " << z;
                    continue;
                }
                ++near;
                EXPECT_EQ(nearby.distance, everywhere.distance) << "from " << from << " at " << x << ", " << z;
                EXPECT_EQ(nearby.offset, everywhere.offset) << "from " << from << " at " << x << ", " << z;
            }
        }
        EXPECT_GT(near, 0);
    }
}

TEST(TrafficTrackTest, StretchLeavesOutWhatIsFarFromTheWayAhead) {
    const TrafficTrack track = TurningTrack();
    const TrafficTrack::Extent straight = track.Stretch(0, 15);
    EXPECT_TRUE(straight.Within({1, 0, 10}, 2));
    EXPECT_FALSE(straight.Within({5, 0, 10}, 2)) << "beside the lane";
    EXPECT_FALSE(straight.Within({35, 0, 30}, 2)) << "beyond the turn";
    EXPECT_FALSE(TrafficTrack().Stretch(0, 60).Within({}, 100)) << "an empty track has no way ahead";
}

}  // namespace
