/*
 * Builds road barriers from plain boxes and striped runs, sized from the box the caller gives.
 * Board works about the origin, so its bottom is at -size.y / 2, while Blocks works about its own
 * centre. Both leave the coloured part to KerbProp::Striped, which finds the longer side again by
 * itself.
 */
#include "engine/render/BarrierProp.h"

#include "engine/render/KerbProp.h"
#include "engine/render/WorldPalette.h"

namespace engine {
namespace {

// The board's band and its posts, as shares of the barrier's height and depth.
constexpr float kBoardFrom = 0.4f;
constexpr float kBoardHeight = 0.5f;
constexpr float kBoardDepth = 0.4f;
constexpr float kPostAt = 0.4f;  // of the length, either side of the middle
constexpr float kPostHeight = 0.9f;
constexpr float kPostSide = 0.08f;
constexpr Vector2 kFoot{0.2f, 0.08f};  // length along the board, height
constexpr float kFooting = 0.12f;
constexpr float kSeam = 0.04f;

}  // namespace

void BarrierProp::Board(MeshBuilder& b, Vector3 size, Color first, Color second) {
    const bool alongX = size.x >= size.z;
    const float length = alongX ? size.x : size.z;
    const float depth = alongX ? size.z : size.x;
    const float bottom = -size.y / 2;
    const float boardHeight = size.y * kBoardHeight;
    const Vector3 board = alongX ? Vector3{length, boardHeight, depth * kBoardDepth}
                                 : Vector3{depth * kBoardDepth, boardHeight, length};
    // For a height of 1 the band is 0.5 high and starts 0.4 up, so its middle is at 0.65 and its
    // top at 0.9, level with the posts.
    KerbProp::Striped(b, {0, bottom + size.y * kBoardFrom + boardHeight / 2, 0}, board, kStripe, first, second);
    for (const float end : {-kPostAt, kPostAt}) {
        const Vector3 at = alongX ? Vector3{end * length, 0, 0} : Vector3{0, 0, end * length};
        const float post = size.y * kPostHeight;
        b.Box(at + Vector3{0, bottom + post / 2, 0}, {kPostSide, post, kPostSide}, WorldPalette::kSteel);
        b.Box(at + Vector3{0, bottom + kFoot.y / 2, 0},
              alongX ? Vector3{kFoot.x, kFoot.y, depth} : Vector3{depth, kFoot.y, kFoot.x}, WorldPalette::kHazardBlack);
    }
}

void BarrierProp::Blocks(MeshBuilder& b, Vector3 centre, Vector3 size, float block) {
    const Vector3 bottom = centre - Vector3{0, size.y / 2, 0};
    KerbProp::Plain(b, bottom + Vector3{0, kFooting / 2, 0}, {size.x, kFooting, size.z});
    // The blocks take what the footing leaves: a height of 0.8 splits into 0.12 and 0.68. So
    // size.y must be more than kFooting.
    const float height = size.y - kFooting;
    KerbProp::Striped(b, bottom + Vector3{0, kFooting + height / 2, 0}, {size.x, height, size.z}, block,
                      WorldPalette::kSafetyRed, WorldPalette::kSafetyWhite, kSeam);
}

}  // namespace engine
