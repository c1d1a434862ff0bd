/*
 * Sets a bus on a floor facing +x, lets a camera follow it and checks where the camera stands and
 * looks in each of its modes. The camera finds its target through the active player's vehicle, so
 * the bus is built before the camera. A change of mode or angle shows in the transform only after
 * a step, which is why the tests step before they read the view. Directions are compared by dot
 * products, where 1 means the same direction.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/vehicle/BusFactory.h"
#include "engine/vehicle/BusTable.h"
#include "engine/vehicle/FollowCamera.h"
#include "engine/vehicle/Vehicle.h"
#include "engine/vehicle/VehicleSettings.h"
#include "tests/support/BusOnFloor.h"
#include "tests/support/EngineFixture.h"

namespace {

constexpr float kFloorSize = 200;

using engine::CameraMode;
using engine::FollowCamera;
using engine::Quaternion;
using engine::Vector3;

constexpr float kBusHeading = 90;  // facing +x
constexpr float kNear = 1e-3f;

class FollowCameraTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        auto& bus = testing_support::BuildBusOnFloor(scene(), kFloorSize);
        // With the bus turned to +x, its length lies along x and its sides along z, so a test can
        // read "behind" as a negative x offset.
        bus.transform().SetRotation(Quaternion::Euler(0, kBusHeading, 0));
        auto& cameraObject = Create("Main Camera");
        cameraObject.AddComponent<engine::Camera>();
        camera = &cameraObject.AddComponent<FollowCamera>();
        Step(3);
    }

    Vector3 busPosition() const { return engine::Vehicle::ActivePlayer()->transform().position(); }
    engine::Transform& view() const { return camera->transform(); }
    // Where the camera looks, from it towards the point.
    float Facing(Vector3 point) const {
        return Vector3::Dot(view().forward(), (point - view().position()).Normalized());
    }

    FollowCamera* camera = nullptr;
};

TEST_F(FollowCameraTest, ThirdPersonSitsBehindAndAboveTheBusLookingPastItDownTheRoad) {
    ASSERT_EQ(camera->Target(), engine::Vehicle::ActivePlayer());
    const Vector3 offset = view().position() - busPosition();
    EXPECT_LT(offset.x, -FollowCamera::kDefaultDistance / 2);  // behind a bus facing +x
    EXPECT_NEAR(offset.z, 0, 0.1f);
    EXPECT_GT(offset.y, FollowCamera::kDefaultHeight / 2);
    // The bus stays well inside the picture while the aim is the road ahead of it.
    EXPECT_GT(Facing(busPosition()), 0.95f);
    // The bus faces +x, so the distance ahead goes into x. A camera aimed at the bus itself would
    // miss this point and fail the tighter bound.
    const Vector3 ahead = busPosition() + Vector3{FollowCamera::kLookAhead, FollowCamera::kLookHeight, 0};
    EXPECT_GT(Facing(ahead), 0.999f);
}

TEST_F(FollowCameraTest, OrbitAdjustRaisesTheThirdPersonViewAndTogglesBack) {
    // The height is taken before the first call, since the second call must bring the view back to
    // it.
    const float normal = view().position().y;
    camera->OrbitAdjust();
    Step();
    EXPECT_GT(view().position().y, normal + 1);
    camera->OrbitAdjust();
    Step();
    EXPECT_NEAR(view().position().y, normal, 0.05f);
}

TEST_F(FollowCameraTest, TopViewLooksStraightDownTurnedByItsAngle) {
    camera->SetMode(CameraMode::TopView);
    for (const float angle : {0.0f, 90.0f, 225.0f}) {
        // The angle is read anew as frames pass, so it can change without setting the mode again.
        camera->topViewAngle = angle;
        Step();
        EXPECT_NEAR(view().position().x, busPosition().x, kNear);
        EXPECT_NEAR(view().position().y - busPosition().y, camera->topViewHeight, kNear);
        EXPECT_NEAR(view().forward().y, -1, kNear);
        // The top of the picture points north turned by the angle.
        const Vector3 expectedUp = Quaternion::Euler(0, angle, 0) * Vector3::forward();
        EXPECT_NEAR(Vector3::Dot(view().up(), expectedUp), 1, kNear) << angle;
    }
}

// The player's top view keeps the bus's nose at the top of the picture.
TEST_F(FollowCameraTest, TopViewFollowingTheHeadingPutsTheNoseUp) {
    camera->topViewFollowsHeading = true;
    camera->SetMode(CameraMode::TopView);
    // At angle 0 the top of the picture would be north, but this bus faces +x, so only following
    // its heading can make the two directions agree.
    camera->topViewAngle = 0;
    Step();
    const Vector3 busForward = engine::Vehicle::ActivePlayer()->transform().forward();
    EXPECT_NEAR(view().forward().y, -1, kNear);
    EXPECT_NEAR(Vector3::Dot(view().up(), busForward), 1, kNear);
}

// The top view glides ahead of the bus the way its gear drives it.
TEST_F(FollowCameraTest, TopViewLeadsTheWayTheGearDrives) {
    constexpr float kLead = 6;
    // With automatic gears off, the single GearDown below is what turns the direction from 1 to
    // -1.
    engine::VehicleSettings::Get().automaticGear = false;
    camera->topViewLead = kLead;
    camera->SetMode(CameraMode::TopView);
    auto& bus = *engine::Vehicle::ActivePlayer();
    // Forward comes first, so the second round starts with the camera 6 ahead and must carry it to
    // 6 behind.
    for (const int direction : {1, -1}) {
        if (direction < 0) bus.GearDown();
        ASSERT_EQ(bus.direction(), direction);
        Step(1);
        const Vector3 early = view().position() - busPosition();
        // That swing from +6 to -6 covers 12, twice the lead, and is the longest glide here. The
        // time allowed is that distance divided by the glide speed, which is more than the first
        // round needs.
        StepSeconds(kLead * 2 / FollowCamera::kLeadGlide);
        const Vector3 offset = view().position() - busPosition();
        EXPECT_NEAR(offset.x, direction * kLead, 0.05f) << direction;  // the bus faces +x
        EXPECT_NEAR(offset.z, 0, 0.05f);
        // After one frame the camera must still be more than 3 from its goal, half the lead, which
        // rules out a jump.
        EXPECT_GT(std::abs(early.x - direction * kLead), kLead / 2) << "it glides, it does not jump";
    }
}

TEST_F(FollowCameraTest, CycleViewStepsChaseTopCabAndLeavesACloseUp) {
    struct Case {
        CameraMode from;
        CameraMode to;
    };
    for (const Case c :
         {Case{CameraMode::ThirdPerson, CameraMode::TopView}, Case{CameraMode::TopView, CameraMode::FirstPerson},
          Case{CameraMode::FirstPerson, CameraMode::ThirdPerson},
          Case{CameraMode::WheelCamera, CameraMode::WheelCamera}}) {
        camera->SetMode(c.from);
        // The mode changes within the call, so no frame is stepped here. The three ordinary views
        // form a ring, while the wheel view stays as it is and is left by choosing another mode.
        camera->CycleView();
        EXPECT_EQ(camera->mode, c.to) << engine::CameraModeName(c.from);
    }
}

// The close-up stands outside the touched point, away from the bus, and looks at it.
TEST_F(FollowCameraTest, CloseUpLooksAtThePointFromOutsideTheBus) {
    // The point lies 6 along the bus from its position, half a metre up and 1 to the side.
    const Vector3 touch = busPosition() + Vector3{6, 0.5f, 1};
    camera->CloseUp(touch);
    Step();
    EXPECT_EQ(camera->mode, CameraMode::WheelCamera);
    EXPECT_GT(Facing(touch), 0.999f);
    // Looking at the point isn't enough, since a camera inside the bus could do that too; it must
    // also be further from the bus than the point is.
    EXPECT_GT(Vector3::Distance(view().position(), busPosition()), Vector3::Distance(touch, busPosition()));
    camera->SetMode(CameraMode::ThirdPerson);
    EXPECT_FALSE(camera->closeUpPoint()) << "a new view forgets the close-up";
}

TEST_F(FollowCameraTest, FirstPersonLooksAheadFromTheDriverSeatUntilReset) {
    camera->SetMode(CameraMode::FirstPerson);
    camera->orbitX = 40;
    Step();
    const Vector3 busForward = engine::Vehicle::ActivePlayer()->transform().forward();
    // A dot product below 0.9 means that the view has turned more than about 26 degrees from
    // straight ahead, so the reset has something to undo.
    EXPECT_LT(Vector3::Dot(view().forward(), busForward), 0.9f);
    camera->ResetFirstPerson();
    Step();
    EXPECT_NEAR(Vector3::Dot(view().forward(), busForward), 1, kNear);
    const auto& bus = *engine::Vehicle::ActivePlayer();
    // In the bus's own space z runs forward and x to the right whatever its heading, so the seat
    // can be checked by sign alone.
    const Vector3 local = bus.transform().InverseTransformPoint(view().position());
    EXPECT_GT(local.z, 0);  // ahead of the middle
    EXPECT_LT(local.x, 0);  // on the driver's side
}

TEST_F(FollowCameraTest, WheelCameraLooksAtTheFrontWheel) {
    camera->SetMode(CameraMode::WheelCamera);
    Step();
    const auto* wheel = engine::Vehicle::ActivePlayer()->wheelObject(0);
    ASSERT_NE(wheel, nullptr);
    // The camera may stand nearer than the view distance but no further, apart from rounding.
    EXPECT_LT(Vector3::Distance(view().position(), wheel->transform().position()),
              FollowCamera::kWheelViewDistance + kNear);
    EXPECT_GT(Facing(wheel->transform().position()), 0.99f);
}

}  // namespace
