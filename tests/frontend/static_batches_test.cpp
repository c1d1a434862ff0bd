/*
 * Checks that items which stand still are merged into shared draws, leave the merge when they
 * change, and look the same either way. The first fixture makes draw items by hand and passes them
 * to StaticBatches::Apply once a frame; the batches remember items between frames, so the order
 * and number of frames are part of each test. The second draws a real scene through the render
 * device and compares pixels from before and after merging.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "frontend/AdOverlay.h"
#include "frontend/RenderDevice.h"
#include "frontend/StaticBatches.h"

namespace {

using frontend::DrawItem;
using frontend::Matrix4;
using frontend::StaticBatches;

// A box has 6 faces of 2 triangles with 3 corners each. Dividing merged indices by this tells how
// many boxes are in the merge.
constexpr int kIndicesPerBox = 36;
// Baking the tint into 8-bit vertex colours may round a channel by one step
// more, and positions worked out on the CPU may move an edge by a pixel.
constexpr int kRounding = 2;
// The most pixels that merging may change in a picture, and below it the fewest that moving the
// red box must change. The gap between them keeps a real move from passing as rounding.
constexpr int kEdgePixels = 400;
constexpr int kMovedBoxPixels = 2000;

// Hand-made items of box meshes, run through the batches frame by frame.
class StaticBatchesTest : public ::testing::Test {
protected:
    StaticBatchesTest() {
        box_ = engine::MeshBuilder().Box({}, engine::Vector3::one(), engine::Color::white()).Build();
    }

    DrawItem Box(int name, engine::Vector3 at) const {
        DrawItem item;
        item.mesh = &box_;
        // Only the address matters: it stands for the component the item came from, by which the
        // batches know it again in the next frame. `name` must be below 8, the size of names_.
        item.source = &names_[static_cast<std::size_t>(name)];
        item.model = Matrix4::Pose(at, {}, engine::Vector3::one());
        item.batchable = true;
        item.centre = at;
        item.radius = 1;
        return item;
    }

    std::vector<DrawItem> Frame(const std::vector<DrawItem>& items) {
        // Apply changes the list in place, putting merged cells where single items were, so it
        // works on a copy and the caller can send the same items again.
        std::vector<DrawItem> drawn = items;
        batches_.Apply(drawn);
        return drawn;
    }

    // Runs the same items until they have settled and returns the last frame.
    std::vector<DrawItem> Settle(const std::vector<DrawItem>& items) {
        std::vector<DrawItem> drawn;
        // Merging comes with frame number kSettleFrames; the `<=` runs one more, so the frame
        // returned is one that only reuses the merge.
        for (int i = 0; i <= StaticBatches::kSettleFrames; ++i) drawn = Frame(items);
        return drawn;
    }

    static int MergedIndices(const std::vector<DrawItem>& drawn) {
        int count = 0;
        // Only items drawn from a batch count; the others may hold any count.
        for (const auto& item : drawn)
            if (item.batch) count += item.count;
        return count;
    }

    std::set<int> Moving(const std::vector<DrawItem>& drawn) const {
        // Turns each source address back into its index in names_. This works only for items made
        // by Box, which point into that array.
        std::set<int> names;
        for (const auto& item : drawn)
            if (item.moving) names.insert(static_cast<int>(static_cast<const char*>(item.source) - names_));
        return names;
    }

    std::set<int> PerObject(const std::vector<DrawItem>& drawn) const {
        std::set<int> names;
        for (const auto& item : drawn)
            if (!item.batch) names.insert(static_cast<int>(static_cast<const char*>(item.source) - names_));
        return names;
    }

    // Members are made in this order and destroyed in reverse, so the batches are made after the
    // engine and the GL context and are gone before the engine is.
    engine::Engine engine_;
    frontend::RenderDevice& device_ = frontend::RenderDevice::Current();  // a current GL context
    // Items hold the address of this pointer, not a share of the mesh, so it has to stay in place
    // while they are in use.
    std::shared_ptr<const engine::Mesh> box_;
    StaticBatches batches_;
    char names_[8] = {};
};

TEST_F(StaticBatchesTest, StillItemsAreMergedOnceSettledAndLeaveTheMergeWhenTheyMove) {
    DrawItem near = Box(0, {0, 0, 0});
    // Five cells away, so it gets a merged range of its own, and one can leave without the other.
    const DrawItem far = Box(1, {5 * StaticBatches::kCellSize, 0, 0});
    DrawItem loose = Box(2, {1, 0, 0});
    loose.batchable = false;

    // Until they have stood still long enough every item is drawn by itself.
    for (int i = 1; i < StaticBatches::kSettleFrames; ++i) {
        const auto drawn = Frame({near, far, loose});
        ASSERT_EQ(PerObject(drawn), (std::set<int>{0, 1, 2})) << "frame " << i;
        ASSERT_EQ(MergedIndices(drawn), 0);
        ASSERT_TRUE(Moving(drawn).empty()) << "frame " << i;
    }
    // Frame number kSettleFrames of standing still: the two batchable boxes go into the merge,
    // while the loose one, though just as still, never does.
    auto drawn = Frame({near, far, loose});
    EXPECT_EQ(PerObject(drawn), std::set<int>{2});
    EXPECT_EQ(MergedIndices(drawn), 2 * kIndicesPerBox);
    EXPECT_EQ(drawn.size(), 3u) << "one item for each of the two cells, and the loose one";

    // Only the matrix changes; centre and radius stay as they were, so the move has to be seen
    // from the matrix.
    near.model = Matrix4::Pose({0, 1, 0}, {}, engine::Vector3::one());
    drawn = Frame({near, far, loose});
    EXPECT_EQ(PerObject(drawn), (std::set<int>{0, 2})) << "the moved item is drawn where it is now";
    EXPECT_EQ(MergedIndices(drawn), kIndicesPerBox);
    EXPECT_EQ(Moving(drawn), std::set<int>{0}) << "only what moved is told as moving";

    // The far box is missing from this frame. Its 36 indices must go at once, or it would still be
    // drawn where it was.
    drawn = Frame({near, loose});
    EXPECT_EQ(PerObject(drawn), (std::set<int>{0, 2}));
    EXPECT_EQ(MergedIndices(drawn), 0) << "a gone item leaves the merge";

    // Having moved once, the near box is not merged again however long it stands, which spares
    // rebuilding the merge for things that stop and go.
    drawn = Settle({near, loose});
    EXPECT_EQ(PerObject(drawn), (std::set<int>{0, 2})) << "what moved once keeps its own draw";
    EXPECT_EQ(MergedIndices(drawn), 0);

    // Comes in after a merge was made and dropped, with a source address not used before.
    const DrawItem later = Box(4, {2, 0, 0});
    drawn = Settle({near, loose, later});
    EXPECT_EQ(MergedIndices(drawn), kIndicesPerBox) << "an item that came later settles as the first ones did";

    // A scene loaded again may put a new object's component where a merged one was.
    const auto rebuilt = engine::MeshBuilder().Box({}, engine::Vector3::one(), engine::Color::white()).Build();
    // Has the same source address as `later`, but another mesh pointer and another place. Were it
    // taken for the same object moved, it would keep its own draw for good; it has to settle as a
    // new one instead.
    DrawItem reborn = later;
    reborn.mesh = &rebuilt;
    reborn.model = Matrix4::Pose({3, 0, 0}, {}, engine::Vector3::one());
    drawn = Frame({near, loose, reborn});
    EXPECT_EQ(PerObject(drawn), (std::set<int>{0, 2, 4}));
    drawn = Settle({near, loose, reborn});
    EXPECT_EQ(MergedIndices(drawn), kIndicesPerBox) << "another object from a known component settles as a new one";
}

TEST_F(StaticBatchesTest, AnyChangeOfLookTakesAnItemOutOfTheMerge) {
    struct Case {
        const char* name;
        void (*change)(DrawItem&);
    };
    // Each change touches one property and keeps the source and the position, so the item is still
    // known and only its look differs from the merged copy.
    const Case cases[] = {
        {"tint",
         [](DrawItem& item) {
             item.tint = {1, 0, 0, 1};
         }},
        {"emission",
         [](DrawItem& item) {
             item.emission = {0, 1, 0, 1};
         }},
        {"shadow", [](DrawItem& item) { item.castShadows = false; }},
        {"checker", [](DrawItem& item) { item.checker = 5; }},
        {"scale",
         [](DrawItem& item) {
             item.model = item.model * Matrix4::Scale({2, 2, 2});
         }},
    };
    for (const auto& c : cases) {
        DrawItem item = Box(3, {0, 0, 0});
        Settle({item});
        c.change(item);
        // A single frame has to be enough, as the merged copy would show the old look.
        const auto drawn = Frame({item});
        EXPECT_EQ(PerObject(drawn), std::set<int>{3}) << c.name;
        EXPECT_EQ(MergedIndices(drawn), 0) << c.name;
        // An empty frame makes the batches drop the item, so that the next case can settle the
        // same source from the start.
        Frame({});
    }
}

TEST_F(StaticBatchesTest, EachLookAndCellIsItsOwnRangeBoundingItsTriangles) {
    // All four boxes lie in one cell but have three looks between them, so three ranges are
    // expected, with the last box joining the first.
    DrawItem plain = Box(0, {0, 0, 0});
    DrawItem glowing = Box(1, {2, 0, 0});
    glowing.emission = {0, 1, 0, 1};
    DrawItem unshadowed = Box(2, {0, 0, 2});
    unshadowed.castShadows = false;
    const DrawItem beside = Box(3, {3, 0, 3});
    const auto drawn = Settle({plain, glowing, unshadowed, beside});

    ASSERT_EQ(drawn.size(), 3u);
    for (const auto& cell : drawn) {
        ASSERT_NE(cell.batch, nullptr);
        // Ranges are told apart by their look, so the test does not depend on the order they come
        // in.
        if (cell.emission == glowing.emission) {
            EXPECT_EQ(cell.count, kIndicesPerBox);
            EXPECT_NEAR(cell.centre.x, 2, 1e-4);
        } else if (!cell.castShadows) {
            EXPECT_EQ(cell.count, kIndicesPerBox);
            EXPECT_NEAR(cell.centre.z, 2, 1e-4);
        } else {
            EXPECT_EQ(cell.count, 2 * kIndicesPerBox) << "the plain box and the one beside it share a range";
            // The boxes at x 0 and 3 reach from -0.5 to 3.5 together, and the middle of that is
            // 1.5.
            EXPECT_NEAR(cell.centre.x, 1.5f, 1e-4);
            // Half the diagonal of the box from (-0.5, -0.5, -0.5) to (3.5, 0.5, 3.5).
            EXPECT_NEAR(cell.radius, 0.5f * std::sqrt(4.0f * 4 + 1 + 4 * 4), 1e-4);
        }
    }
}

// The whole frame as the game draws it: a lot of still boxes and one that is
// moved, in the first frame (each drawn by itself) and once merged.
class MergedPictureTest : public ::testing::Test {
protected:
    // The slab's top is at height 0, and the boxes, 2 high and centred at 1, stand on it. The eye
    // is 12 up and looks 30 degrees down, so its middle ray meets the ground about 21 ahead, near
    // z = 1, among the boxes.
    MergedPictureTest() {
        auto& scene = engine::SceneManager::Get().GetActiveScene();
        auto& eye = scene.CreateObject("Eye");
        eye.tag = engine::Camera::kMainCameraTag;
        eye.transform().SetLocalPosition({0, 12, -20});
        eye.transform().SetLocalEulerAngles({30, 0, 0});
        eye.AddComponent<engine::Camera>();
        Add(scene, {0, -0.5f, 0}, {80, 1, 80}, {0.3f, 0.6f, 0.3f, 1});
        // 21 boxes in 7 columns and 3 rows, each with a tint of its own, so that a colour baked
        // into the wrong box would show in the picture.
        for (int x = -3; x <= 3; ++x)
            for (int z = 0; z < 3; ++z)
                Add(scene, {4.0f * static_cast<float>(x), 1, 4.0f * static_cast<float>(z)}, {2, 2, 2},
                    {0.2f + 0.1f * static_cast<float>(x + 3), 0.3f, 0.8f - 0.2f * static_cast<float>(z), 1});
        // Kept by its transform, so that a test can move it; it stands in front of the rows, where
        // none of them hides it.
        moved_ = &Add(scene, {0, 1, -6}, {2, 2, 2}, {0.9f, 0.1f, 0.1f, 1});
        scene.Activate();
    }

    engine::Transform& Add(engine::Scene& scene, engine::Vector3 at, engine::Vector3 size, engine::Color colour) {
        auto& object = scene.CreateObject("Box");
        object.transform().SetLocalPosition(at);
        auto& renderer = object.AddComponent<engine::MeshRenderer>();
        renderer.size = size;
        renderer.material.color = colour;
        return object.transform();
    }

    static std::vector<unsigned char> Draw(int frames) {
        auto& device = frontend::RenderDevice::Current();
        // Settling goes on from call to call, as the device is the same one; only the last frame's
        // pixels are returned.
        for (int i = 0; i < frames; ++i) device.DrawFrame(frontend::AdOverlay(false));
        return device.ReadPixels();
    }

    // Pixels of which some channel differs by more than rounding.
    static int Changed(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
        int changed = 0;
        // Both pictures must be the same size, as the length of the first is used for both. The
        // break counts a pixel once even if several of its channels differ.
        for (std::size_t i = 0; i + 3 < a.size(); i += 4)
            for (std::size_t c = 0; c < 3; ++c)
                if (std::abs(a[i + c] - b[i + c]) > kRounding) {
                    ++changed;
                    break;
                }
        return changed;
    }

    engine::Engine engine_;
    engine::Transform* moved_ = nullptr;
};

TEST_F(MergedPictureTest, TheMergedWorldLooksTheSameAsOneDrawPerObject) {
    // One frame is too few to settle, so this is the picture with a draw for each object, and the
    // later one is held against it.
    const auto first = Draw(1);
    const auto merged = Draw(StaticBatches::kSettleFrames + 1);
    EXPECT_LE(Changed(first, merged), kEdgePixels);

    // Moves the box sideways by 8, four times its width, so the old place and the new one do not
    // overlap.
    moved_->SetLocalPosition({8, 1, -6});
    const auto movedFirst = Draw(1);
    // Fails if the merge went on drawing the box in its old place and nothing showed in the new
    // one.
    EXPECT_GT(Changed(merged, movedFirst), kMovedBoxPixels) << "the moved box shows where it went";
    // By now the rest has settled again, and the picture must still match the one taken right
    // after the move.
    const auto movedMerged = Draw(StaticBatches::kSettleFrames + 1);
    EXPECT_LE(Changed(movedFirst, movedMerged), kEdgePixels);
}

}  // namespace
