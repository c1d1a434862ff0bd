/*
 * Checks the polygon of the screen that the sky is drawn on: the part of the clip square whose
 * view rays climb above the horizon. The cases build inverse view-projections for different
 * pitches, lenses and rolls and pass them to AboveHorizon. The corners that come back are then
 * checked by count and by the climb of the ray through each one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Quaternion.h"
#include "frontend/Matrix4.h"
#include "frontend/SkyPass.h"

namespace {

using frontend::Matrix4;
using frontend::SkyPass;

constexpr float kFieldOfView = 60;
constexpr float kAspect = 16.0f / 9;

// The inverse view-projection of an eye 2 m up, pitched down by `pitch` degrees.
Matrix4 Looking(float pitch, bool orthographic = false) {
    const Matrix4 view = Matrix4::View({0, 2, 0}, engine::Quaternion::Euler(pitch, 30, 0));
    const Matrix4 lens = orthographic ? Matrix4::Orthographic(10, 10 / kAspect, 0.3f, 500)
                                      : Matrix4::Perspective(kFieldOfView, kAspect, 0.3f, 500);
    // Inverted, so that it leads from the clip square back to the world.
    return (lens * view).Inverse();
}

// How high the ray through a clip-square point climbs (the sky shader's sum).
float Climb(const Matrix4& inverse, engine::Vector2 p) {
    const auto far = inverse.Project({p.x, p.y, 1});
    // The same screen point on the near plane (-1) and the far one (1). Both are divided by w
    // before their heights are compared, and a positive difference means that the ray goes up.
    const auto near = inverse.Project({p.x, p.y, -1});
    return far[1] / far[3] - near[1] / near[3];
}

TEST(SkyPass, OnlyThePartOfTheViewAboveTheHorizonIsDrawn) {
    struct Case {
        const char* name;
        Matrix4 inverse;
        std::size_t corners;
    };
    // The view reaches 30 degrees above and below its middle. Pitched down by 45, even the top
    // edge looks 15 degrees below the horizon; by 20, it looks 10 above, leaving a strip with four
    // corners. An orthographic lens has parallel rays, so it sees either all sky or none.
    const Case cases[] = {
        {"looking straight down", Looking(90), 0},
        {"looking down past the horizon's reach", Looking(45), 0},
        {"looking level: the upper half", Looking(0), 4},
        {"looking a little down: the horizon crosses the top", Looking(20), 4},
        {"looking up: all of it", Looking(-60), 4},
        {"an orthographic lens looking down", Looking(45, true), 0},
        {"an orthographic lens looking up", Looking(-10, true), 4},
    };
    for (const auto& c : cases) {
        const SkyPass::Polygon sky = SkyPass::AboveHorizon(c.inverse);
        EXPECT_EQ(sky.count, c.corners) << c.name;
        for (std::size_t i = 0; i < sky.count; ++i) {
            // Corners made by the cut lie on the horizon itself, where rounding may put the climb
            // just under zero.
            EXPECT_GE(Climb(c.inverse, sky.corners[i]), -1e-3f) << c.name << ": a corner below the horizon";
            EXPECT_LE(std::abs(sky.corners[i].x), 1.0f) << c.name;
            EXPECT_LE(std::abs(sky.corners[i].y), 1.0f) << c.name;
        }
    }
}

TEST(SkyPass, ARolledHorizonCutsACornerOff) {
    // Rolled, the horizon runs across a corner: looking down it leaves the sky
    // a triangle in the upper corner, looking up the ground a triangle below.
    const struct {
        float pitch;
        std::size_t corners;
    } cases[] = {{20, 3}, {-20, 5}};
    // The horizon cuts one corner off the square. The piece cut off has 3 corners; the rest keeps
    // 3 of the square's 4 and gains the cut's 2 ends, which makes 5.
    for (const auto& c : cases) {
        const Matrix4 view = Matrix4::View({0, 2, 0}, engine::Quaternion::Euler(c.pitch, 0, 30));
        const Matrix4 inverse = (Matrix4::Perspective(kFieldOfView, kAspect, 0.3f, 500) * view).Inverse();
        const SkyPass::Polygon sky = SkyPass::AboveHorizon(inverse);
        ASSERT_EQ(sky.count, c.corners) << c.pitch;
        int onHorizon = 0;
        for (std::size_t i = 0; i < sky.count; ++i) {
            const float climb = Climb(inverse, sky.corners[i]);
            EXPECT_GE(climb, -1e-3f) << c.pitch;
            if (std::abs(climb) < 1e-3f) ++onHorizon;
        }
        EXPECT_EQ(onHorizon, 2) << c.pitch << ": the cut's two ends lie on the horizon";
    }
}

}  // namespace
