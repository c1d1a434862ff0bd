/*
 * Checks when the sun's shadow map has to be drawn again, which items go into it, and how it
 * scrolls as its box moves. ShadowCasters is given the frame's items, the light's matrix and a
 * number for the still geometry, compares them with the frame before, and tells separately whether
 * the still part and the movers need drawing. ShadowBox is tested through its matrix, by following
 * points to their texels. The Scene helper holds the input both caster tests start from and
 * change.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/render/MeshBuilder.h"
#include "frontend/ShadowBox.h"
#include "frontend/ShadowCasters.h"
#include "frontend/StaticBatches.h"

namespace {

using frontend::DrawItem;
using frontend::Matrix4;

const engine::Vector3 kTowardSun{-0.4f, 0.8f, -0.4f};
constexpr int kMapSize = 1024;

struct Scene {
    // The items keep the address of this member, so a Scene must not be copied or moved once it
    // has items.
    std::shared_ptr<const engine::Mesh> box =
        engine::MeshBuilder().Box({}, engine::Vector3::one(), engine::Color::white()).Build();
    std::vector<DrawItem> items;
    Matrix4 light = frontend::ShadowBox({}, kTowardSun, kMapSize).viewProjection();
    // Stands for the merged still geometry's buffer.
    const frontend::GpuMesh* merged = reinterpret_cast<const frontend::GpuMesh*>(&box);
    // The number of the current still geometry; raising it says that the geometry was rebuilt.
    std::uint64_t still = 1;

    Scene() {
        // Three movers in a row, all within the sun's box; the cases below change items[1], the
        // middle one.
        for (float x : {-10.0f, 0.0f, 10.0f}) Add({x, 1, 0});
    }
    void Add(engine::Vector3 at) {
        DrawItem item;
        item.mesh = &box;
        item.model = Matrix4::Pose(at, {}, engine::Vector3::one());
        item.centre = at;
        // Encloses the unit box, whose corners are about 0.87 from its centre.
        item.radius = 1;
        items.push_back(item);
    }
    // A cell of merged still geometry around `at`.
    void AddStill(engine::Vector3 at) {
        Add(at);
        items.back().batch = merged;
        // A single box's worth of indices: 6 faces of 2 triangles with 3 corners each.
        items.back().count = 36;
    }
    static void Move(DrawItem& item, engine::Vector3 to) {
        // The matrix and the centre change together, as one places the mesh and the other is its
        // bounding sphere.
        item.model = Matrix4::Pose(to, {}, engine::Vector3::one());
        item.centre = to;
    }
};

TEST(ShadowCasters, TheMapIsDrawnAgainOnlyWhereWhatItHoldsChanged) {
    using Redraw = frontend::ShadowCasters::Redraw;
    // The setup runs before the first update, and the change between the second and the third, so
    // `redraw` is the answer to the change alone. These are plain function pointers, so the
    // lambdas cannot capture anything.
    struct Case {
        const char* name;
        void (*setup)(Scene&);
        void (*change)(Scene&);
        Redraw redraw;
    };
    const auto none = [](Scene&) {};
    const auto noShadow = [](Scene& s) { s.items[1].castShadows = false; };
    const auto seeThrough = [](Scene& s) { s.items[1].transparent = true; };
    const auto moveMiddle = [](Scene& s) { Scene::Move(s.items[1], {0, 2, 0}); };
    const auto stillCell = [](Scene& s) { s.AddStill({0, 1, 5}); };
    // The expected pair is still part first, movers second. Changes to the movers leave the still
    // part alone, while rebuilding the still geometry asks for both. What casts no shadow, lets
    // light through or lies outside the box is not in the map, so its changes ask for nothing.
    const Case cases[] = {
        {"nothing changed", none, none, {false, false}},
        {"a caster moved", none, moveMiddle, {false, true}},
        {"a caster came",
         none,
         [](Scene& s) {
             s.Add({3, 1, 3});
         },
         {false, true}},
        {"a caster went", none, [](Scene& s) { s.items.pop_back(); }, {false, true}},
        {"a caster stopped casting", none, noShadow, {false, true}},
        {"the sun's box followed the camera",
         none,
         [](Scene& s) {
             s.light = frontend::ShadowBox({20, 0, 0}, kTowardSun, kMapSize).viewProjection();
         },
         {false, true}},
        {"the still geometry was rebuilt", stillCell, [](Scene& s) { ++s.still; }, {true, true}},
        {"an item casting no shadow moved", noShadow, moveMiddle, {false, false}},
        {"a translucent item moved", seeThrough, moveMiddle, {false, false}},
        {"an item far outside the sun's box came",
         none,
         [](Scene& s) {
             s.Add({500, 1, 500});
         },
         {false, false}},
    };
    for (const auto& c : cases) {
        Scene scene;
        c.setup(scene);
        // A new object for each case: it remembers the last frame, and one used before would not
        // give a true first frame.
        frontend::ShadowCasters casters;
        const Redraw first = casters.Update(scene.items, scene.light, scene.still);
        EXPECT_TRUE(first.still && first.movers) << "the first frame draws the whole map";
        // Nothing changed in between, which shows that the first frame was remembered and that the
        // third answers only to the change.
        const Redraw again = casters.Update(scene.items, scene.light, scene.still);
        EXPECT_FALSE(again.still || again.movers) << "a still frame draws nothing";
        c.change(scene);
        const Redraw redraw = casters.Update(scene.items, scene.light, scene.still);
        EXPECT_EQ(redraw.still, c.redraw.still) << c.name;
        EXPECT_EQ(redraw.movers, c.redraw.movers) << c.name;
    }
}

TEST(ShadowCasters, OnlyOpaqueCastersInsideTheSunsBoxAreDrawnTheMergedOnesAsStill) {
    Scene scene;
    // Leaves items[2] as the only mover that qualifies. The three added below become items 3 to 5,
    // of which only item 4 is near enough, and it is a merged one.
    scene.items[0].castShadows = false;
    scene.items[1].transparent = true;
    scene.Add({500, 1, 500});
    scene.AddStill({0, 1, 5});
    scene.AddStill({500, 1, 500});
    frontend::ShadowCasters casters;
    casters.Update(scene.items, scene.light, scene.still);
    ASSERT_EQ(casters.movers().size(), 1u);
    // The lists point into scene.items, so that vector must not grow between the update and the
    // use of them.
    EXPECT_EQ(casters.movers()[0], &scene.items[2]);
    ASSERT_EQ(casters.still().size(), 1u);
    EXPECT_EQ(casters.still()[0], &scene.items[4]);
}

// A point's texel in the sun's map, counted from the map's lower left corner.
std::array<float, 2> Texel(const frontend::ShadowBox& box, engine::Vector3 p) {
    // Dividing by w gives -1 to 1, which is mapped to 0 to 1024: a point in the middle of the box
    // lands on texel 512.
    const auto clip = box.viewProjection().Project(p);
    return {(clip[0] / clip[3] + 1) / 2 * kMapSize, (clip[1] / clip[3] + 1) / 2 * kMapSize};
}

TEST(ShadowBox, AMovedBoxShiftsEveryPointByTheSameWholeTexels) {
    const frontend::ShadowBox start({}, kTowardSun, kMapSize);
    const engine::Vector3 points[] = {{0, 0, 0}, {12, 3, -7}, {-30, 0, 25}, {5, 10, 5}};
    // Across the light, along the ground, and a step too small to move the box.
    const engine::Vector3 focuses[] = {{6, 0, 0}, {0, 0, -9}, {3, 0, 4}, {0.02f, 0, 0}};
    for (const engine::Vector3 focus : focuses) {
        const frontend::ShadowBox moved(focus, kTowardSun, kMapSize);
        // Empty when the old map cannot be reused by scrolling it.
        const auto shift = moved.ShiftFrom(start);
        if (!shift) continue;  // it moved along the light too: no scroll is asked of it
        for (const engine::Vector3 p : points) {
            const auto before = Texel(start, p);
            const auto after = Texel(moved, p);
            // When the box moves one way, points move the other way in its map: a shift of 3 takes
            // a point from texel 100 to 97. Since it is the same for each point, the old map can
            // be moved as a whole.
            EXPECT_NEAR(after[0], before[0] - static_cast<float>(shift->x), 1e-2f) << focus.x << " " << focus.z;
            EXPECT_NEAR(after[1], before[1] - static_cast<float>(shift->y), 1e-2f) << focus.x << " " << focus.z;
            EXPECT_NEAR(moved.viewProjection().Project(p)[2], start.viewProjection().Project(p)[2], 1e-5f)
                << "the depths stay";
        }
    }
    // Compared exactly, not nearly: the step of 0.02 is lost when the box is placed, so the matrix
    // must not change at all.
    EXPECT_EQ(frontend::ShadowBox({0.02f, 0, 0}, kTowardSun, kMapSize).viewProjection().m, start.viewProjection().m)
        << "a small step keeps the box";
    EXPECT_TRUE(frontend::ShadowBox({6, 0, 0}, kTowardSun, kMapSize).ShiftFrom(start)) << "a step across scrolls";
    EXPECT_FALSE(frontend::ShadowBox({}, kTowardSun, kMapSize / 2).ShiftFrom(start)) << "another map size cannot";
    // Moving up by 60 is mostly a move toward the sun, which would change the stored depths, and
    // scrolling cannot mend those.
    EXPECT_FALSE(frontend::ShadowBox({0, 60, 0}, kTowardSun, kMapSize).ShiftFrom(start))
        << "nor a step along the light";
}

}  // namespace
