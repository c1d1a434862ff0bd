/*
 * Checks the steering angles and the spring suspension of a car built from bare engine parts.
 * SetUp places the floor, the body and four child wheels, then hands the wheels to the controller
 * that steers them. The steering tests set the input axis and call Update themselves, so no
 * physics step is involved. The suspension tests step the engine and read the body's motion and
 * the wheels' stored spring values.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "shell/Controler.h"
#include "shell/Wheel.h"
#include "tests/support/EngineFixture.h"

namespace {

using shell::Controler;
using shell::Wheel;

// A 1 t car body with four wheels 0.6 m under it, held over a floor.
class ControlerTest : public testing_support::EngineFixture {
protected:
    engine::GameObject& car = Create("car");
    Controler& controler = car.AddComponent<Controler>();
    engine::Rigidbody* body = nullptr;
    Wheel* wheels[4] = {};

    void SetUp() override {
        controler.wheelbase = 2.5f;
        controler.reartrack = 1.5f;
        controler.turnradius = 5;
        auto& floor = Create("floor");
        // A floor box 1 m thick centred at -0.5 has its top at y = 0, so heights in the tests are
        // heights above the floor.
        floor.transform().SetLocalPosition({0, -0.5f, 0});
        floor.AddComponent<engine::BoxCollider>().SetSize({50, 1, 50});
        car.transform().SetLocalPosition({0, 1.0f, 0});
        body = &car.AddComponent<engine::Rigidbody>();
        body->SetMass(1000);
        auto& hull = car.AddComponent<engine::BoxCollider>();
        hull.SetSize({1.6f, 0.5f, 3.5f});
        hull.SetCenter({0, 0.6f, 0});
        // The corners match the steering numbers above: 1.25 m to the front and rear makes the
        // wheelbase of 2.5, and 0.75 m to each side makes the track of 1.5.
        const engine::Vector3 corners[] = {
            {-0.75f, 0, 1.25f}, {0.75f, 0, 1.25f}, {-0.75f, 0, -1.25f}, {0.75f, 0, -1.25f}};
        for (int i = 0; i < 4; ++i) {
            auto& object = Create("wheel" + std::to_string(i), &car);
            object.transform().SetLocalPosition(corners[i]);
            wheels[i] = &object.AddComponent<Wheel>();
            // Only the first two wheels carry a steering flag, so the other two serve as the rear
            // axle that must stay straight.
            wheels[i]->lf = i == 0;
            wheels[i]->rf = i == 1;
            controler.wheels.emplace_back(wheels[i]);
        }
        // Springs start from a length of 0, so their first step kicks hard:
        // take it with the body held still.
        body->SetKinematic(true);
        Step(2);
        body->SetKinematic(false);
    }
};

TEST_F(ControlerTest, InnerWheelOfTheTurnGetsTheLargerAngle) {
    struct Case {
        float h;
        float left;
        float right;
    };
    // The outer wheel runs on the turn radius plus half the track, 5 + 0.75 = 5.75, and the inner
    // one on 5 - 0.75 = 4.25. That gives about 23.5 and 30.5 degrees.
    const float wide = std::atan(2.5f / 5.75f) * Controler::kRadiansToDegrees;
    const float tight = std::atan(2.5f / 4.25f) * Controler::kRadiansToDegrees;
    // Half an axis to the right scales both angles by 0.5, with the right wheel inside. A full
    // axis to the left swaps the two sizes and makes both negative.
    const Case cases[] = {{0.5f, 0.5f * wide, 0.5f * tight}, {-1.0f, -tight, -wide}, {0, 0, 0}};
    for (const auto& c : cases) {
        engine::Input::Get().SetAxisOverride("Horizontal", c.h);
        controler.Update();
        EXPECT_FLOAT_EQ(controler.angleleft, c.left) << c.h;
        EXPECT_FLOAT_EQ(controler.angleright, c.right) << c.h;
        EXPECT_FLOAT_EQ(wheels[0]->steerangle, c.left);
        EXPECT_FLOAT_EQ(wheels[1]->steerangle, c.right);
        EXPECT_FLOAT_EQ(wheels[2]->steerangle, 0) << "rear wheels do not steer";
    }
}

TEST_F(ControlerTest, WheelWithBothFlagsEndsWithTheRightAngle) {
    // At full right the two angles differ, so the result tells which flag is applied last.
    wheels[2]->lf = true;
    wheels[2]->rf = true;
    engine::Input::Get().SetAxisOverride("Horizontal", 1);
    controler.Update();
    EXPECT_FLOAT_EQ(wheels[2]->steerangle, controler.angleright);
}

TEST_F(ControlerTest, SpringsCarryTheCarAndGasDrivesItForward) {
    StepSeconds(2);
    EXPECT_GT(wheels[0]->springforce, 0) << "the springs hold the car up";
    EXPECT_GT(car.transform().position().y, 0.3f);
    const float z = car.transform().position().z;
    engine::Input::Get().SetAxisOverride("Vertical", 1);
    StepSeconds(1);
    EXPECT_GT(car.transform().position().z, z + 0.1f);
}

TEST_F(ControlerTest, WheelWhoseRayMissesKeepsItsStateAndPushesNothing) {
    StepSeconds(1);
    car.transform().SetLocalPosition({0, 40, 0});
    // With no speed and no gravity, any motion after this point could only come from the wheels
    // pushing.
    body->SetVelocity({});
    body->SetUseGravity(false);
    // These values come from a second of standing on the floor, so keeping them differs from being
    // reset.
    const float length = wheels[3]->springlenght;
    const float force = wheels[3]->springforce;
    Step(3);
    EXPECT_FLOAT_EQ(wheels[3]->springlenght, length);
    EXPECT_FLOAT_EQ(wheels[3]->springforce, force);
    EXPECT_NEAR(body->velocity().Length(), 0, 1e-4f);
}

}  // namespace
