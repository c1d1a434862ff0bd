#include <algorithm>
#include <limits>
#include <string>

#include "driving/LaneMath.h"
#include "engine/core/Transform.h"
#include "tests/driving/DrivingFixture.h"

namespace {

using driving_testing::DrivingWithoutTrafficFixture;
using engine::Vector3;

// Metres before the point: the bus's nose stays clear of a stop's trigger.
constexpr float kShortOf = 15;

// Where the route's lane-centre line passes closest to a spot.
struct OnRoute {
    float along = 0;    // metres of route from the start
    float off = 0;      // metres from the line
    Vector3 direction;  // of the line there
};

class RespawnTest : public DrivingWithoutTrafficFixture {
protected:
    const driving::DrivingLevel* level = nullptr;

    void PlayLevel(int index) {
        Play(index);
        SkipIntro();
        level = &levels[static_cast<std::size_t>(index)];
    }
    OnRoute Nearest(Vector3 at) const {
        OnRoute best{0, std::numeric_limits<float>::max(), {}};
        float along = 0;
        const auto& route = level->route;
        for (std::size_t k = 1; k < route.size(); ++k) {
            Vector3 a = route[k - 1].position, b = route[k].position;
            a.y = b.y = at.y;
            const float length = Vector3::Distance(a, b);
            if (length <= 0) continue;
            const Vector3 d = (b - a) * (1 / length);
            const float t = std::clamp(Vector3::Dot(at - a, d), 0.0f, length);
            const float off = Vector3::Distance(a + d * t, at);
            if (off < best.off) best = {along + t, off, d};
            along += length;
        }
        return best;
    }
    // The chain as the bus leaves it once it has reached every point before `k`.
    void ReachUpTo(const std::vector<engine::GameObject*>& points, std::size_t k) {
        for (std::size_t i = 0; i < points.size(); ++i) points[i]->SetActive(i == k);
        Step();
    }
    // Lost just short of the active point, askew on the road and still rolling (too slowly to crash).
    void WanderOffNear(const engine::GameObject& point) {
        const Vector3 back = -point.transform().forward();
        auto& body = Bus().rigidbody();
        body.Move(point.transform().position() + back * kShortOf + driving::LaneMath::Right(back) * 1.5f,
                  engine::Quaternion::Euler(0, driving::LaneMath::Heading(back) + 30, 0));
        body.SetVelocity(back * 3);
        Step();
    }
    // The bus stays put and the readout shows no jump, frame by frame.
    void ExpectAtRestFor(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            Step();
            ASSERT_LT(Bus().speed(), 1.0f) << "frame " << frame;
            ASSERT_LE(std::stoi(Controller().KMH->text), 1) << "frame " << frame;
        }
    }
};

// From every point of a level with gates and stops: the bus lands on the
// lane at the point it last reached (the start before the first), facing
// along the road, at rest, and never ahead of the point still to reach.
TEST_F(RespawnTest, TheBusRespawnsOnTheLaneAtTheLastPointReachedAtRest) {
    for (const int index : {0, 3}) {
        PlayLevel(index);
        const auto points = driving::DrivingLevelBuilder::Points(*Controller().levels[static_cast<std::size_t>(index)]);
        ASSERT_GE(points.size(), 4u);
        for (std::size_t k = 0; k < points.size(); ++k) {
            SCOPED_TRACE("level " + std::to_string(index) + ", point " + std::to_string(k) + " active");
            ReachUpTo(points, k);
            WanderOffNear(*points[k]);
            ASSERT_TRUE(Press("respawn_player"));
            const engine::GameObject& expected = k == 0 ? InLevel(driving::DrivingLevelBuilder::kStartName)
                                                        : *points[k - 1];
            EXPECT_LT(Vector3::Distance(Bus().transform().position(), expected.transform().position()), 0.5f);
            const OnRoute bus = Nearest(Bus().transform().position());
            EXPECT_LT(bus.off, 0.5f) << "on the lane";
            EXPECT_LT(bus.along, Nearest(points[k]->transform().position()).along) << "behind the point to reach";
            EXPECT_GT(Vector3::Dot(Bus().transform().forward(), bus.direction), 0.95f) << "facing along the road";
            ExpectAtRestFor(1);
            EXPECT_TRUE(points[k]->activeSelf()) << "the chain is as it was";
        }
    }
}

// Reset goes back to the level's start, held a moment, with no jump in the readout.
TEST_F(RespawnTest, ResetTakesTheBusToTheStartWithoutASpeedSpike) {
    PlayLevel(0);
    WanderOffNear(InLevel("Point1"));
    ASSERT_TRUE(Press("Respawn"));
    EXPECT_LT(Vector3::Distance(Bus().transform().position(), level->start), 0.5f);
    ExpectAtRestFor(1.5);
    EXPECT_FALSE(Bus().rigidbody().isKinematic());
}

}  // namespace
