/*
 * Checks the parts of rendering that can be judged by numbers, without drawing a picture. The
 * camera tests follow which camera counts as the main one as objects are tagged, switched off,
 * kept or destroyed, and where a world point lands on the canvas. The mesh tests build solids,
 * figures and slabs, then walk the index list three at a time and test each triangle's winding,
 * place or area, or compare counts and bounds with values worked out by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace {

using engine::Camera;

class RenderTest : public ::testing::Test {
protected:
    Camera& AddCamera(const char* name, const char* tag = "Untagged") {
        auto& object = engine::SceneManager::Get().GetActiveScene().CreateObject(name);
        object.tag = tag;
        return object.AddComponent<Camera>();
    }

    engine::Engine engine;
};

TEST_F(RenderTest, MainCameraPrefersTheTaggedOneThenAnyActiveOne) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& mirror = AddCamera("RearView");
    EXPECT_EQ(Camera::main(), &mirror);
    Camera& follow = AddCamera("FollowCamera", Camera::kMainCameraTag);
    EXPECT_EQ(Camera::main(), &follow);
    // Each change takes away the current winner, so the choice falls back from the tagged camera
    // to the untagged one and then to null.
    follow.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), &mirror);
    mirror.SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

// The order is the objects', not the order cameras were switched on in; a
// tagged camera in a later scene wins over an untagged one in the kept objects.
TEST_F(RenderTest, MainCameraFollowsTheSceneAndObjectOrder) {
    Camera& first = AddCamera("First");
    Camera& second = AddCamera("Second");
    // Off and on again would put this camera last if the order were that of switching on.
    first.SetEnabled(false);
    first.SetEnabled(true);
    EXPECT_EQ(Camera::main(), &first);

    Camera& kept = AddCamera("Kept");
    engine::SceneManager::Get().DontDestroyOnLoad(kept.gameObject());
    EXPECT_EQ(Camera::main(), &kept) << "the kept objects come first";
    second.gameObject().tag = Camera::kMainCameraTag;
    EXPECT_EQ(Camera::main(), &second);
    engine::SceneManager::Get().GetActiveScene().Destroy(second.gameObject());
    // Flushing removes the destroyed object now. With no tagged camera left, Kept comes ahead of
    // First.
    engine::SceneManager::Get().GetActiveScene().FlushDestroyed();
    EXPECT_EQ(Camera::main(), &kept);
}

TEST_F(RenderTest, MeshIsVisibleOnlyWhenEnabledAndActive) {
    auto& object = engine::SceneManager::Get().GetActiveScene().CreateObject("Cone");
    auto& mesh = object.AddComponent<engine::MeshRenderer>();
    EXPECT_TRUE(mesh.visible());
    mesh.SetEnabled(false);
    EXPECT_FALSE(mesh.visible());
    // Enabled again, so that only the inactive object can hide the mesh in the last check.
    mesh.SetEnabled(true);
    object.SetActive(false);
    EXPECT_FALSE(mesh.visible());
}

// Every solid the builder makes is closed and wound outward: each
// triangle's stored normal agrees with its winding and faces away from the
// solid's centre, which back-face culling and lighting both rely on.
TEST(MeshBuilderTest, SolidsAreWoundOutwardWithMatchingNormals) {
    using engine::MeshBuilder;
    using engine::Vector3;
    const engine::Color grey{0.5f, 0.5f, 0.5f, 1};
    const engine::Quaternion tilt = engine::Quaternion::Euler(20, 35, 0);
    struct Case {
        const char* name;
        Vector3 centre;
        std::shared_ptr<const engine::Mesh> mesh;
    };
    const Vector3 c{3, 1, -2};
    // Cones are placed by their base, so half the height of 1 is taken off along the tilted axis
    // to bring c to the middle. The wedge's centre is moved to the centroid of its triangle, (0 +
    // 2 + 0) / 3 and (0 + 0 + 1) / 3.
    const Case cases[] = {
        {"box", c, MeshBuilder().Box(c, {2, 1, 4}, grey, tilt).Build()},
        {"rounded box", c, MeshBuilder().RoundedBox(c, {2, 1, 4}, 0.4f, grey, 3, tilt).Build()},
        {"cylinder", c, MeshBuilder().Cylinder(c, 0.5f, 2, grey, 10, tilt).Build()},
        {"cone", c, MeshBuilder().Cone(c - tilt * Vector3{0, 0.5f, 0}, 0.5f, 0, 1, grey, 8, tilt).Build()},
        {"frustum", c, MeshBuilder().Cone(c - tilt * Vector3{0, 0.5f, 0}, 0.6f, 0.3f, 1, grey, 8, tilt).Build()},
        {"wedge", c + tilt * Vector3{2.0f / 3, 1.0f / 3, 0},
         MeshBuilder().Extrusion({{0, 0}, {2, 0}, {0, 1}}, 3, grey, {c, tilt}).Build()},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const engine::Mesh& mesh = *test.mesh;
        ASSERT_GT(mesh.triangleCount(), 0u);
        for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
            const auto& a = mesh.vertices[mesh.indices[t]];
            const auto& b = mesh.vertices[mesh.indices[t + 1]];
            const auto& d = mesh.vertices[mesh.indices[t + 2]];
            const Vector3 winding = Vector3::Cross(b.position - a.position, d.position - a.position).Normalized();
            const Vector3 middle = (a.position + b.position + d.position) / 3;
            EXPECT_NEAR(Vector3::Dot(winding, a.normal), 1, 1e-4f);
            // This works for convex solids, where an inner point lies behind each face. A concave
            // outline needs the point test used for the slab.
            EXPECT_GT(Vector3::Dot(winding, middle - test.centre), 0);
        }
    }
}

TEST(MeshBuilderTest, BoundsCoverEveryPartAndAppendKeepsColours) {
    const engine::Color red{1, 0, 0, 1};
    auto wheel = engine::MeshBuilder().Cylinder({}, 0.5f, 0.3f, red, 8).Build();
    auto bus = engine::MeshBuilder()
                   .Box({0, 1.5f, 0}, {2.5f, 3, 12}, engine::Color::white())
                   .Append(*wheel, {{1.3f, 0.5f, 4}, engine::Quaternion::AngleAxis(90, engine::Vector3::forward())})
                   .Build();
    EXPECT_EQ(bus->triangleCount(), 12 + wheel->triangleCount());
    // The quarter turn lays the cylinder's length along x, so the wheel reaches 1.3 + 0.3 / 2 =
    // 1.45, past the box's 1.25. Unturned, its radius would take it to 1.8.
    EXPECT_NEAR(bus->boundsMax.x, 1.45f, 1e-4f);
    EXPECT_NEAR(bus->boundsMin.z, -6, 1e-4f);
    EXPECT_EQ(bus->vertices.back().color, red);
}

// A camera at the origin looking along +z with a 90 degree lens: a point one
// metre ahead and one to the side lies on the picture's edge.
TEST_F(RenderTest, WorldPointsLandWhereTheLensPutsThem) {
    Camera& camera = AddCamera("Lens");
    camera.fieldOfView = 90;
    const engine::Vector2 canvas{200, 100};
    struct Case {
        engine::Vector3 world;
        engine::Vector2 canvas;
    };
    // At 90 degrees half the picture's height equals the distance ahead, so a slope of 1 is 50
    // canvas units, both up and across. The point (1, -0.5, 1) gives 100 + 50 = 150 and 50 - 25 =
    // 25, with y growing upwards.
    for (const Case c : {Case{{0, 0, 5}, {100, 50}}, Case{{0, 1, 1}, {100, 100}}, Case{{-2, 0, 1}, {0, 50}},
                         Case{{1, -0.5f, 1}, {150, 25}}}) {
        const auto shown = camera.WorldToCanvas(c.world, canvas);
        ASSERT_TRUE(shown) << c.world.x << "," << c.world.y << "," << c.world.z;
        EXPECT_NEAR(shown->x, c.canvas.x, 1e-3f);
        EXPECT_NEAR(shown->y, c.canvas.y, 1e-3f);
    }
    EXPECT_FALSE(camera.WorldToCanvas({0, 0, -3}, canvas)) << "behind the lens";
    // The viewport is the right half, x from 100 to 200, so a point straight ahead lands at 150.
    camera.viewport = {0.5f, 0, 0.5f, 1};
    EXPECT_NEAR(camera.WorldToCanvas({0, 0, 5}, canvas)->x, 150, 1e-3f) << "inside its viewport";
}

}  // namespace

namespace {

// A sign's figures: one bar per lit segment, reading along the turned x axis.
TEST(MeshBuilderTest, NumbersAreSevenSegmentBarsReadingAlongTheTurnedXAxis) {
    struct Case {
        const char* digits;
        std::size_t bars;  // 1 lights two segments, 8 all seven
    };
    constexpr float kHeight = 0.3f;
    // A 3 lights five bars and a 0 six, so 30 gives 11. The x is no digit and adds none.
    for (const Case c : {Case{"1", 2}, Case{"30", 11}, Case{"88", 14}, Case{"5x", 5}}) {
        SCOPED_TRACE(c.digits);
        const auto figures = engine::MeshBuilder().Number(c.digits, {}, kHeight, 0.01f, engine::Color::black()).Build();
        EXPECT_EQ(figures->triangleCount(), 12 * c.bars);
        EXPECT_NEAR(figures->boundsMax.y - figures->boundsMin.y, kHeight, 1e-4f);
    }
    // "10" leaves the 1's left half empty where "01" draws the 0's left bar:
    // turned a quarter round, the reading direction +x becomes -z.
    const auto quarter = engine::Quaternion::Euler(0, 90, 0);
    const auto ten = engine::MeshBuilder().Number("10", {}, kHeight, 0.01f, engine::Color::black(), quarter).Build();
    const auto one = engine::MeshBuilder().Number("01", {}, kHeight, 0.01f, engine::Color::black(), quarter).Build();
    EXPECT_NEAR(ten->boundsMax.x - ten->boundsMin.x, 0.01f, 1e-4f) << "flat across the turned z axis";
    // Left is now the greater z. A leading 1 has its bars on its right, so ten reaches less far
    // that way; both numbers end in a bar on the right edge, so their least z agrees.
    EXPECT_LT(ten->boundsMax.z, one->boundsMax.z - 0.05f);
    EXPECT_NEAR(ten->boundsMin.z, one->boundsMin.z, 1e-4f);
}

// A slab over a concave outline (a pavement with a bay cut in), either way
// round: its top faces up and covers the outline exactly, the bay left
// open, and every wall faces out of it.
TEST(MeshBuilderTest, SlabOverAConcaveOutlineCoversItAndFacesOut) {
    using engine::Vector2;
    using engine::Vector3;
    const std::vector<Vector2> notched{{0, 0}, {10, 0}, {10, 4}, {7, 4}, {7, 2}, {3, 2}, {3, 4}, {0, 4}};
    constexpr float kArea = 10 * 4 - 4 * 2;
    constexpr float kTop = 0.15f;
    const auto inside = [&](Vector3 p) {
        bool in = false;
        for (std::size_t i = 0, j = notched.size() - 1; i < notched.size(); j = i++) {
            const Vector2 a = notched[i];
            const Vector2 b = notched[j];
            // Counts the edges to the right of the point; an odd number means inside. The first
            // condition also drops edges level in y, so the division is never by zero. At (5, 3),
            // in the bay, the edges at x = 10 and 7 count, so it is out; at (1, 3) the edge at x =
            // 3 counts too, so it is in.
            if ((a.y > p.z) != (b.y > p.z) && p.x < (b.x - a.x) * (p.z - a.y) / (b.y - a.y) + a.x) in = !in;
        }
        return in;
    };
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "clockwise" : "counter-clockwise");
        auto outline = notched;
        if (reversed) std::reverse(outline.begin(), outline.end());
        const auto mesh = engine::MeshBuilder().Slab(outline, 0, kTop, engine::Color::white()).Build();
        float topArea = 0;
        for (std::size_t t = 0; t < mesh->indices.size(); t += 3) {
            const Vector3 a = mesh->vertices[mesh->indices[t]].position;
            const Vector3 b = mesh->vertices[mesh->indices[t + 1]].position;
            const Vector3 c = mesh->vertices[mesh->indices[t + 2]].position;
            const Vector3 winding = Vector3::Cross(b - a, c - a);
            const Vector3 middle = (a + b + c) / 3;
            // A triangle that isn't upright must face up and lie at the top, so an underside would
            // fail here.
            if (std::fabs(winding.y) > 1e-6f) {
                EXPECT_GT(winding.y, 0);
                EXPECT_NEAR(middle.y, kTop, 1e-5f);
                EXPECT_TRUE(inside(middle));
                // The cross product's length is twice the triangle's area, and for a level
                // triangle it is all in y. The sum must come to 40 - 8 = 32: a gap makes it
                // smaller, an overlap larger.
                topArea += winding.y / 2;
                continue;
            }
            // A centimetre along the normal must leave the outline and a centimetre against it
            // must be inside, which holds for the bay's walls too.
            EXPECT_FALSE(inside(middle + winding.Normalized() * 0.01f));
            EXPECT_TRUE(inside(middle - winding.Normalized() * 0.01f));
        }
        EXPECT_NEAR(topArea, kArea, 1e-3f);
    }
}

}  // namespace
