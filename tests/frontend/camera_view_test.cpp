/*
 * Checks the arithmetic that takes world points and spheres to the picture. A camera is placed in
 * the active scene, a view is built from it for a 1280 by 720 canvas, and known points are
 * projected to see where they land. Sphere sizes and the viewport rectangle are compared with
 * values worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "frontend/CameraView.h"

namespace {

using engine::Vector3;

// Where a world point lands in normalised device coordinates, and whether it is in front.
struct Landing {
    float x, y, depth;
    bool inFront;
};

// Divides by the fourth component, which is positive in front of the camera. Behind it the
// division flips x and y, so the position means something only when inFront is true.
Landing Land(const frontend::CameraView& view, Vector3 world) {
    const auto p = view.viewProjection().Project(world);
    return {p[0] / p[3], p[1] / p[3], p[2] / p[3], p[3] > 0};
}

class CameraViewTest : public ::testing::Test {
protected:
    frontend::CameraView ViewFrom(Vector3 position, Vector3 angles, bool mirrored = false) {
        auto& object = engine::SceneManager::Get().GetActiveScene().CreateObject("Eye");
        object.transform().SetLocalPosition(position);
        object.transform().SetLocalEulerAngles(angles);
        auto& camera = object.AddComponent<engine::Camera>();
        return frontend::CameraView::ForCamera(camera, {1280, 720}, mirrored);
    }

    engine::Engine engine;
};

// A camera looks along its +z, with +x to the right of the picture and +y up,
// whatever way it is turned; a mirrored view swaps left and right only.
TEST_F(CameraViewTest, WorldPointsLandWhereTheCameraSeesThem) {
    struct Case {
        const char* name;
        Vector3 angles;
        Vector3 ahead, right, up;
    };
    // Angles are in degrees. A yaw of 90 turns the view to +x, which leaves -z on its right; a
    // pitch of 90 looks down -y, with +z at the top of the picture.
    const Case cases[] = {
        {"facing north", {0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
        {"facing east", {0, 90, 0}, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
        {"looking down", {90, 0, 0}, {0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
    };
    for (const auto& c : cases) {
        for (const bool mirrored : {false, true}) {
            const auto view = ViewFrom({2, 3, 4}, c.angles, mirrored);
            const Vector3 eye{2, 3, 4};
            const auto centre = Land(view, eye + c.ahead * 10);
            EXPECT_TRUE(centre.inFront) << c.name;
            EXPECT_NEAR(centre.x, 0, 1e-4f) << c.name;
            EXPECT_NEAR(centre.y, 0, 1e-4f) << c.name;
            EXPECT_GT(centre.depth, -1) << c.name;
            EXPECT_LT(centre.depth, 1) << c.name;
            // Two units aside at a distance of ten lands at about 0.35 of the half height, or 0.19
            // of the half width on this 16:9 canvas, so 0.1 leaves room.
            const auto right = Land(view, eye + c.ahead * 10 + c.right * 2);
            EXPECT_GT(mirrored ? -right.x : right.x, 0.1f) << c.name << " mirrored " << mirrored;
            EXPECT_NEAR(right.y, 0, 1e-4f) << c.name;
            EXPECT_GT(Land(view, eye + c.ahead * 10 + c.up * 2).y, 0.1f) << c.name;
            EXPECT_FALSE(Land(view, eye - c.ahead * 10).inFront) << c.name;
            // Farther is deeper.
            EXPECT_GT(Land(view, eye + c.ahead * 50).depth, centre.depth) << c.name;
        }
    }
}

// The default lens sees 60 degrees from the top of a 720-pixel picture to
// its bottom: at one metre, a metre spans 360 / tan(30 degrees) pixels.
TEST_F(CameraViewTest, ASpheresPixelRadiusShrinksWithItsDistance) {
    const auto view = ViewFrom({0, 0, 0}, {0, 0, 0});
    const float atOneMetre = 360 / std::tan(30 * std::numbers::pi_v<float> / 180);
    struct Case {
        const char* name;
        Vector3 centre;
        float radius;
        float pixels;
    };
    // The distance is that of the sphere's nearest depth along the view: 101 - 1 = 100 gives about
    // 6.24 pixels, and moving sideways changes nothing. Around the eye that depth is negative, and
    // for the last case 2 * 623.5 / 1 exceeds the picture, so both are capped at its height of
    // 720.
    const Case cases[] = {
        {"ahead", {0, 0, 101}, 1, atOneMetre / 100},
        {"twice as far", {0, 0, 201}, 1, atOneMetre / 200},
        {"off to the side, as far along the view", {30, 0, 101}, 1, atOneMetre / 100},
        {"around the eye", {0, 0, 0.5f}, 1, 720},
        {"large and near", {0, 0, 3}, 2, 720},
    };
    for (const auto& c : cases) EXPECT_NEAR(view.PixelRadius(c.centre, c.radius), c.pixels, 0.01f) << c.name;
}

TEST_F(CameraViewTest, TheViewportIsTheCamerasShareOfTheCanvas) {
    auto& object = engine::SceneManager::Get().GetActiveScene().CreateObject("Mirror");
    auto& camera = object.AddComponent<engine::Camera>();
    camera.viewport = {0.35f, 0.75f, 0.3f, 0.2f};
    const auto view = frontend::CameraView::ForCamera(camera, {1280, 720}, true);
    // Fractions scale by the canvas: 0.35 * 1280 = 448 and 0.75 * 720 = 540 for the corner, 0.3 *
    // 1280 = 384 and 0.2 * 720 = 144 for the size. The y is not flipped.
    EXPECT_FLOAT_EQ(view.viewport.x, 448);
    EXPECT_FLOAT_EQ(view.viewport.y, 540);
    EXPECT_FLOAT_EQ(view.viewport.width, 384);
    EXPECT_FLOAT_EQ(view.viewport.height, 144);
    EXPECT_TRUE(view.mirrored);
}

}  // namespace
