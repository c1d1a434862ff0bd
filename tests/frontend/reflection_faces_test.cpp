#include <gtest/gtest.h>

#include <cmath>

#include "frontend/ReflectionProbes.h"

namespace {

using engine::Vector3;

// GL's cube-map lookup, as OpenGL's own table gives it: the face of the
// largest component and the (s, t) in 0..1 on that face.
struct Lookup {
    int face;
    float s, t;
};

Lookup GlLookup(Vector3 d) {
    const float ax = std::abs(d.x), ay = std::abs(d.y), az = std::abs(d.z);
    float sc = 0, tc = 0, ma = 0;
    int face = 0;
    if (ax >= ay && ax >= az) {
        face = d.x > 0 ? 0 : 1;
        sc = d.x > 0 ? -d.z : d.z;
        tc = -d.y;
        ma = ax;
    } else if (ay >= az) {
        face = d.y > 0 ? 2 : 3;
        sc = d.x;
        tc = d.y > 0 ? d.z : -d.z;
        ma = ay;
    } else {
        face = d.z > 0 ? 4 : 5;
        sc = d.z > 0 ? d.x : -d.x;
        tc = -d.y;
        ma = az;
    }
    return {face, (sc / ma + 1) / 2, (tc / ma + 1) / 2};
}

// Each face must draw a direction at the very spot the lookup later reads it
// from, or the reflections come out turned and swapped.
TEST(ReflectionFacesTest, EveryFaceDrawsADirectionWhereTheCubeLookupReadsIt) {
    const Vector3 eye{3, 2, -5};
    const Vector3 directions[] = {{1, 0.2f, -0.3f},   {-1, 0.4f, 0.1f}, {0.3f, 1, -0.2f},   {-0.1f, -1, 0.45f},
                                  {0.25f, -0.35f, 1}, {0.4f, 0.3f, -1}, {0.9f, -0.5f, 0.2f}};
    for (const Vector3 d : directions) {
        const Lookup expected = GlLookup(d);
        SCOPED_TRACE(expected.face);
        const frontend::CameraView view = frontend::ReflectionProbes::FaceView(eye, expected.face, 256, 0.1f, 100);
        const auto p = view.viewProjection().Project(eye + d * 10.0f);
        ASSERT_GT(p[3], 0) << "in front of the face";
        EXPECT_NEAR((p[0] / p[3] + 1) / 2, expected.s, 1e-4f);
        EXPECT_NEAR((p[1] / p[3] + 1) / 2, expected.t, 1e-4f);
        EXPECT_TRUE(view.mirrored) << "a left-handed world films its cube faces mirrored";
    }
}

}  // namespace
