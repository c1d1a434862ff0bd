#include "engine/render/ConeProp.h"

#include <algorithm>

#include "engine/render/WorldPalette.h"

namespace engine {
namespace {

// The foot's height, radii as shares of the box's width, and the band
// between two shares of the cone's height.
constexpr float kFoot = 0.05f;
constexpr float kBase = 0.42f;
constexpr float kTip = 0.06f;
constexpr float kBandFrom = 0.45f;
constexpr float kBandTo = 0.62f;
constexpr float kProud = 0.01f;  // the band stands this far off the cone
constexpr int kSegments = 10;

}  // namespace

void ConeProp::Add(MeshBuilder& b, Vector3 centre, Vector3 size) {
    const float base = std::min(size.x, size.z);
    const float bottom = centre.y - size.y / 2 + kFoot;
    const float height = size.y - kFoot;
    b.Box({centre.x, bottom - kFoot / 2, centre.z}, {base, kFoot, base}, WorldPalette::kHazardBlack);
    b.Cone({centre.x, bottom, centre.z}, base * kBase, base * kTip, height, WorldPalette::kConeOrange, kSegments);
    const auto radiusAt = [&](float share) { return base * (kBase - (kBase - kTip) * share) + kProud; };
    b.Cone({centre.x, bottom + height * kBandFrom, centre.z}, radiusAt(kBandFrom), radiusAt(kBandTo),
           height * (kBandTo - kBandFrom), WorldPalette::kSafetyWhite, kSegments);
}

}  // namespace engine
