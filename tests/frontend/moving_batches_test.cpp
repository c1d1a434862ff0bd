/*
 * Checks how MovingBatches merges small moving meshes into shared draws, on a real GL context.
 * Apply takes a view's list of draw items and rewrites it in place: items it cannot merge stay in
 * order at the front, and one merged item for each look follows. Calls within a frame get separate
 * buffers, and EndFrame frees them for reuse.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/MeshBuilder.h"
#include "frontend/MovingBatches.h"
#include "frontend/RenderDevice.h"

namespace {

using frontend::DrawItem;
using frontend::Matrix4;
using frontend::MovingBatches;

// Six faces of two triangles give 36 indices. Corners are not shared between faces, so there are 6
// x 4 = 24 vertices.
constexpr int kIndicesPerBox = 36;
constexpr std::size_t kVerticesPerBox = 24;

class MovingBatchesTest : public ::testing::Test {
protected:
    MovingBatchesTest() {
        box_ = engine::MeshBuilder().Box({}, engine::Vector3::one(), engine::Color::white()).Build();
        engine::MeshBuilder many;
        // The <= adds one box beyond the limit. If the limit were 100, i would run from 0 to 4 and
        // give 120 vertices.
        for (std::size_t i = 0; i * kVerticesPerBox <= MovingBatches::kMostVertices; ++i)
            many.Box({}, engine::Vector3::one(), engine::Color::white());
        big_ = many.Build();
    }

    DrawItem Box(engine::Vector3 at) const {
        DrawItem item;
        // Points at the fixture's shared_ptr, not at the mesh, so box_ must outlive the item.
        item.mesh = &box_;
        item.model = Matrix4::Pose(at, {}, engine::Vector3::one());
        item.batchable = item.moving = true;
        item.centre = at;
        item.radius = 1;
        return item;
    }

    engine::Engine engine_;
    frontend::RenderDevice& device_ = frontend::RenderDevice::Current();  // a current GL context
    std::shared_ptr<const engine::Mesh> box_;
    std::shared_ptr<const engine::Mesh> big_;
    // Declared last, so it is destroyed first, while the engine and the meshes still exist.
    MovingBatches batches_;
};

TEST_F(MovingBatchesTest, SmallMovingMeshesOfOneLookBecomeOneDrawPosedInTheWorld) {
    const DrawItem left = Box({-10, 0, 0});
    const DrawItem right = Box({10, 0, 0});
    DrawItem glowing = Box({0, 0, 5});
    glowing.emission = {1, 0.8f, 0, 1};
    DrawItem large = Box({0, 0, 0});
    large.mesh = &big_;
    DrawItem still = Box({0, 0, 0});
    still.moving = false;
    std::vector<const DrawItem*> items{&left, &large, &right, &glowing, &still};
    batches_.Apply(items);

    // Five items become four: two kept, one batch for left and right, and one for the glowing box.
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0], &large) << "a large mesh keeps its own draw";
    EXPECT_EQ(items[1], &still) << "so does one standing still, in its place in the draw order";
    const DrawItem& plain = *items[2];
    ASSERT_NE(plain.batch, nullptr);
    // Two boxes make 72 indices, and the centre lies midway between x = -10 and 10.
    EXPECT_EQ(plain.count, 2 * kIndicesPerBox);
    EXPECT_NEAR(plain.centre.x, 0, 1e-4);
    // The boxes' corners from (-10.5, -0.5, -0.5) to (10.5, 0.5, 0.5), posed on the CPU.
    EXPECT_NEAR(plain.radius, 0.5f * std::sqrt(21.0f * 21 + 1 + 1), 1e-3);
    const DrawItem& glow = *items[3];
    // A different emission is a different look, so this box gets a batch of its own even though it
    // is alone.
    ASSERT_NE(glow.batch, nullptr);
    EXPECT_EQ(glow.count, kIndicesPerBox);
    EXPECT_EQ(glow.emission, glowing.emission);
    EXPECT_NEAR(glow.centre.z, 5, 1e-4);
}

TEST_F(MovingBatchesTest, EachViewOfAFrameDrawsFromBuffersOfItsOwn) {
    const DrawItem box = Box({0, 0, 0});
    std::vector<const DrawItem*> main{&box};
    std::vector<const DrawItem*> mirror{&box};
    batches_.Apply(main);
    batches_.Apply(mirror);
    ASSERT_EQ(main.size(), 1u);
    ASSERT_EQ(mirror.size(), 1u);
    EXPECT_NE(main[0]->batch, mirror[0]->batch) << "the mirror's upload must not replace the main view's";

    // Both views are applied before this call, as in one frame; after it the first buffers may be
    // filled again.
    batches_.EndFrame();
    std::vector<const DrawItem*> next{&box};
    batches_.Apply(next);
    EXPECT_EQ(next[0]->batch, main[0]->batch) << "the next frame reuses the first buffers";
}

}  // namespace
