/*
 * Checks when the shadow map has to be drawn again and which items go into it. Each test fills a
 * scene with boxes and passes its items, the light's matrix and a stamp for the still geometry to
 * Update. Update compares them with the previous call and tells whether the map is out of date, so
 * each answer depends on the call before it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/MeshBuilder.h"
#include "frontend/ShadowCasters.h"
#include "frontend/ShadowMap.h"

namespace {

using frontend::DrawItem;
using frontend::Matrix4;

const engine::Vector3 kTowardSun{-0.4f, 0.8f, -0.4f};

// Every item points at this scene's own box, so a copied scene would hold items that still refer
// to the original.
struct Scene {
    std::shared_ptr<const engine::Mesh> box =
        engine::MeshBuilder().Box({}, engine::Vector3::one(), engine::Color::white()).Build();
    std::vector<DrawItem> items;
    Matrix4 light = frontend::ShadowMap::ViewProjection({}, kTowardSun);
    // Stands for the state of the still geometry: a changed number alone is enough to ask for a
    // redraw.
    std::uint64_t still = 1;

    Scene() {
        for (float x : {-10.0f, 0.0f, 10.0f}) Add({x, 1, 0});
    }
    void Add(engine::Vector3 at) {
        DrawItem item;
        item.mesh = &box;
        item.model = Matrix4::Pose(at, {}, engine::Vector3::one());
        item.centre = at;
        item.radius = 1;
        items.push_back(item);
    }
    // The matrix and the centre have to change together, since one places the mesh and the other
    // its bounding sphere.
    static void Move(DrawItem& item, engine::Vector3 to) {
        item.model = Matrix4::Pose(to, {}, engine::Vector3::one());
        item.centre = to;
    }
};

TEST(ShadowCasters, TheMapIsDrawnAgainOnlyWhenWhatItHoldsChanged) {
    struct Case {
        const char* name;
        // Plain function pointers are enough because none of the lambdas captures anything.
        void (*setup)(Scene&);
        void (*change)(Scene&);
        bool redraw;
    };
    const auto none = [](Scene&) {};
    const auto noShadow = [](Scene& s) { s.items[1].castShadows = false; };
    const auto seeThrough = [](Scene& s) { s.items[1].transparent = true; };
    const auto moveMiddle = [](Scene& s) { Scene::Move(s.items[1], {0, 2, 0}); };
    const Case cases[] = {
        {"nothing changed", none, none, false},
        {"a caster moved", none, moveMiddle, true},
        {"a caster came", none, [](Scene& s) { s.Add({3, 1, 3}); }, true},
        {"a caster went", none, [](Scene& s) { s.items.pop_back(); }, true},
        {"a caster stopped casting", none, noShadow, true},
        {"the sun's box followed the camera", none,
         [](Scene& s) { s.light = frontend::ShadowMap::ViewProjection({20, 0, 0}, kTowardSun); }, true},
        {"the still geometry was rebuilt", none, [](Scene& s) { ++s.still; }, true},
        {"an item casting no shadow moved", noShadow, moveMiddle, false},
        {"a translucent item moved", seeThrough, moveMiddle, false},
        {"an item far outside the sun's box came", none, [](Scene& s) { s.Add({500, 1, 500}); }, false},
    };
    for (const auto& c : cases) {
        Scene scene;
        c.setup(scene);
        // Fresh for each case, so the first Update has nothing to compare with and must ask for a
        // draw. The second sees the same input and must not, which leaves the change as the only
        // cause of the third answer.
        frontend::ShadowCasters casters;
        EXPECT_TRUE(casters.Update(scene.items, scene.light, scene.still)) << "the first frame draws the map";
        EXPECT_FALSE(casters.Update(scene.items, scene.light, scene.still)) << "a still frame does not";
        c.change(scene);
        EXPECT_EQ(casters.Update(scene.items, scene.light, scene.still), c.redraw) << c.name;
    }
}

TEST(ShadowCasters, OnlyOpaqueCastersInsideTheSunsBoxAreDrawn) {
    Scene scene;
    scene.items[0].castShadows = false;
    scene.items[1].transparent = true;
    scene.Add({500, 1, 500});
    frontend::ShadowCasters casters;
    casters.Update(scene.items, scene.light, scene.still);
    ASSERT_EQ(casters.casters().size(), 1u);
    // The list points into scene.items, so adding an item afterwards could leave its pointers
    // dangling. Here only item 2 passes: item 0 casts no shadow, item 1 is transparent and item 3
    // is far away.
    EXPECT_EQ(casters.casters()[0], &scene.items[2]);
}

}  // namespace
