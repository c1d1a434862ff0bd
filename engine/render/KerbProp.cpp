/*
 * Lays kerbs as one plain box or as a row of boxes in alternating colours; Painted is Striped with
 * fixed colours and block length.
 */
#include "engine/render/KerbProp.h"

#include <algorithm>
#include <cmath>

#include "engine/render/WorldPalette.h"

namespace engine {

void KerbProp::Plain(MeshBuilder& b, Vector3 centre, Vector3 size) { b.Box(centre, size, WorldPalette::kKerb); }

void KerbProp::Painted(MeshBuilder& b, Vector3 centre, Vector3 size) {
    Striped(b, centre, size, kPaintedBlock, WorldPalette::kSafetyRed, WorldPalette::kSafetyWhite);
}

void KerbProp::Striped(MeshBuilder& b, Vector3 centre, Vector3 size, float stripe, Color first, Color second,
                       float seam) {
    const bool alongX = size.x >= size.z;
    const float length = alongX ? size.x : size.z;
    // A whole number of blocks is stretched to fit: length 5.2 with stripe 1 gives 5 blocks of
    // 1.04. A very short run still gets one.
    const int count = std::max(1, static_cast<int>(std::round(length / stripe)));
    const float step = length / static_cast<float>(count);
    // Each block stays centred in its step, so the run ends half a seam short of the box.
    const float piece = step - seam;
    for (int i = 0; i < count; ++i) {
        const float at = -length / 2 + step * (static_cast<float>(i) + 0.5f);
        const Vector3 offset = alongX ? Vector3{at, 0, 0} : Vector3{0, 0, at};
        const Vector3 block = alongX ? Vector3{piece, size.y, size.z - seam} : Vector3{size.x - seam, size.y, piece};
        b.Box(centre + offset, block, i % 2 == 0 ? first : second);
    }
}

}  // namespace engine
