/*
 * Builds roadside props into a mesh and measures the result instead of comparing it with stored
 * geometry. Overall size is judged by the mesh bounds. Single parts, such as glass, wood or
 * windows, are found by their vertex colour through PointsOf and then measured point by point.
 * Most checks compare against the base, centre or size that was passed in, so they hold for a prop
 * placed away from the origin.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/render/BarrierProp.h"
#include "engine/render/BuildingProp.h"
#include "engine/render/ConeProp.h"
#include "engine/render/KerbProp.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/ShelterProp.h"
#include "engine/render/TreeProp.h"
#include "engine/render/WorldPalette.h"

namespace {

using engine::MeshBuilder;
using engine::Vector3;
using P = engine::WorldPalette;

constexpr float kTolerance = 1e-4f;

// The colour is the only thing here that tells one part of a mesh from another, and it must match
// exactly. The result is empty when nothing was drawn in that colour.
std::vector<Vector3> PointsOf(const engine::Mesh& mesh, engine::Color color) {
    std::vector<Vector3> points;
    for (const auto& v : mesh.vertices)
        if (v.color == color) points.push_back(v.position);
    return points;
}

// A level's boxes are what the bus collides with: the prop drawn in one must
// fill it without reaching out of it, standing on its floor.
TEST(WorldPropsTest, PropsStayInsideTheBoxTheyAreGivenAndStandOnItsFloor) {
    struct Case {
        std::string name;
        Vector3 centre;
        Vector3 size;
        std::function<void(MeshBuilder&, Vector3, Vector3)> build;
    };
    // The two Board cases leave the centre at zero and ignore it, because Board takes only a size
    // and draws around the origin. One is long in x and the other in z, so both directions are
    // covered.
    const Case cases[] = {
        {"cone",
         {2, 0.4f, -1},
         {0.5f, 0.8f, 0.5f},
         [](MeshBuilder& b, Vector3 c, Vector3 s) { engine::ConeProp::Add(b, c, s); }},
        {"barrier",
         {},
         {3, 1.2f, 0.6f},
         [](MeshBuilder& b, Vector3, Vector3 s) { engine::BarrierProp::Board(b, s, P::kSafetyRed, P::kSafetyWhite); }},
        {"gate across z",
         {},
         {0.6f, 1.2f, 4},
         [](MeshBuilder& b, Vector3, Vector3 s) {
             engine::BarrierProp::Board(b, s, P::kHazardYellow, P::kHazardBlack);
         }},
        {"block wall",
         {0, 0.5f, 3},
         {6, 1, 0.4f},
         [](MeshBuilder& b, Vector3 c, Vector3 s) { engine::BarrierProp::Blocks(b, c, s, 1.5f); }},
        {"plain kerb",
         {1, 0.1f, 1},
         {0.3f, 0.2f, 12},
         [](MeshBuilder& b, Vector3 c, Vector3 s) { engine::KerbProp::Plain(b, c, s); }},
        {"painted kerb",
         {-1, 0.1f, 0},
         {7.3f, 0.2f, 0.4f},
         [](MeshBuilder& b, Vector3 c, Vector3 s) { engine::KerbProp::Painted(b, c, s); }},
    };
    for (const Case& c : cases) {
        MeshBuilder b;
        c.build(b, c.centre, c.size);
        const auto mesh = b.Build();
        // Half the size either side of the centre gives the box corners: the cone, centred at 0.4
        // and 0.8 high, must lie between y = 0 and 0.8.
        const Vector3 low = c.centre - c.size * 0.5f;
        const Vector3 high = c.centre + c.size * 0.5f;
        EXPECT_GE(mesh->boundsMin.x, low.x - kTolerance) << c.name;
        EXPECT_GE(mesh->boundsMin.z, low.z - kTolerance) << c.name;
        EXPECT_LE(mesh->boundsMax.x, high.x + kTolerance) << c.name;
        EXPECT_LE(mesh->boundsMax.y, high.y + kTolerance) << c.name;
        EXPECT_LE(mesh->boundsMax.z, high.z + kTolerance) << c.name;
        // Unlike the one-sided checks above, this one works both ways: a prop may be narrower than
        // its box but must touch its floor.
        EXPECT_NEAR(mesh->boundsMin.y, low.y, kTolerance) << c.name << " floats or sinks";
    }
}

TEST(WorldPropsTest, TreesStandOnTheirBaseAndReachTheirHeight) {
    const Vector3 base{4, 0.15f, -2};
    MeshBuilder conifer;
    engine::TreeProp::Conifer(conifer, base, 6, 3, -1);
    const auto pointed = conifer.Build();
    EXPECT_NEAR(pointed->boundsMin.y, base.y, kTolerance);
    EXPECT_NEAR(pointed->boundsMax.y, base.y + 6, kTolerance);
    // The limit is half of the width of 3 passed above, measured from the trunk.
    EXPECT_LE(pointed->boundsMax.x, base.x + 1.5f + kTolerance);

    MeshBuilder broadleaf;
    engine::TreeProp::Broadleaf(broadleaf, base, 2, 7);
    const auto round = broadleaf.Build();
    EXPECT_NEAR(round->boundsMin.y, base.y, kTolerance);
    // The crown tops out at 2.35 times the size passed in: for 2 that is 4.7 above the base, or y
    // = 4.85.
    EXPECT_NEAR(round->boundsMax.y, base.y + 2.35f * 2, 1e-3f);
}

// The glass back runs along the road on the pavement's side, so a waiting
// passenger faces the bus; the bench stands inside the shelter.
TEST(WorldPropsTest, ShelterGlassRunsAlongTheRoadOnTheSideAwayFromIt) {
    // The 200 degree case matters because it lines up with no world axis, so a prop that only
    // handles quarter turns would fail.
    for (const float heading : {0.0f, 90.0f, 200.0f}) {
        const Vector3 floor{10, 0.15f, -4};
        MeshBuilder b;
        engine::ShelterProp::Add(b, floor, heading);
        const auto mesh = b.Build();
        const auto turn = engine::Quaternion::Euler(0, heading, 0);
        // Away points from the road to the pavement and along follows the road, both turned with
        // the shelter's heading.
        const Vector3 away = turn * Vector3::right();
        const Vector3 along = turn * Vector3::forward();
        const auto glass = PointsOf(*mesh, P::kShelterGlass);
        ASSERT_FALSE(glass.empty());
        float shortest = std::numeric_limits<float>::max();
        float first = shortest;
        // lowest() is the most negative float. min() would be the smallest positive one, and
        // points behind the floor's centre would never replace it.
        float last = std::numeric_limits<float>::lowest();
        for (const Vector3 p : glass) {
            // The dot product with a unit axis gives a signed distance from the floor point, so
            // the same checks work at each heading.
            shortest = std::min(shortest, Vector3::Dot(p - floor, away));
            first = std::min(first, Vector3::Dot(p - floor, along));
            last = std::max(last, Vector3::Dot(p - floor, along));
        }
        // The smallest distance is above zero, so no glass vertex lies on the road side of the
        // floor point.
        EXPECT_GT(shortest, 0) << heading;
        EXPECT_NEAR(last - first, engine::ShelterProp::kWidth, 1e-3f) << heading;
        for (const Vector3 p : PointsOf(*mesh, P::kWood))
            EXPECT_LT(Vector3::Dot(p - floor, away), engine::ShelterProp::kDepth / 2) << heading;
    }
}

TEST(WorldPropsTest, BuildingWindowsStayBelowTheRoof) {
    using Roof = engine::BuildingProp::Roof;
    for (const float height : {4.0f, 7.0f, 20.5f}) {
        for (const Roof roof : {Roof::Flat, Roof::Gable}) {
            const Vector3 base{0, 0.15f, 0};
            MeshBuilder b;
            engine::BuildingProp::Add(b, base, {8, height, 10}, P::kHouseWall, roof);
            // The points are copied out, so they remain valid after the temporary mesh is gone at
            // the end of this statement.
            const auto windows = PointsOf(*b.Build(), P::kWindow);
            // Even the lowest building must have windows, otherwise the loop below would pass
            // without checking anything.
            ASSERT_FALSE(windows.empty()) << height;
            // The limit counts from the raised base: a building 4 high on a base at 0.15 must keep
            // its windows under 4.15.
            for (const Vector3 p : windows) EXPECT_LT(p.y, base.y + height) << height;
        }
    }
}

}  // namespace
