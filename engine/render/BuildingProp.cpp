#include "engine/render/BuildingProp.h"

#include "engine/render/WorldPalette.h"

namespace engine {
namespace {

constexpr float kWindowBand = 1.2f;
constexpr float kFirstBand = 0.6f;     // of a floor, the first band's middle
constexpr float kWindowProud = 0.04f;  // glass stands this far off the wall
constexpr float kWindowShare = 0.8f;   // of a wall's width; the rest are solid corners
constexpr float kCoping = 0.3f;        // a flat roof's slab: thickness and overhang
constexpr float kPlantShare = 0.6f;    // the plant room, of the roof
constexpr float kPlantHeight = 0.8f;
constexpr float kGableRise = 0.3f;     // of the house's width

void Windows(MeshBuilder& b, Vector3 base, Vector3 size) {
    for (float y = BuildingProp::kFloorHeight * kFirstBand; y + kWindowBand < size.y; y += BuildingProp::kFloorHeight) {
        const Vector3 at = base + Vector3{0, y, 0};
        b.Box(at, {size.x + kWindowProud, kWindowBand, size.z * kWindowShare}, WorldPalette::kWindow);
        b.Box(at, {size.x * kWindowShare, kWindowBand, size.z + kWindowProud}, WorldPalette::kWindow);
    }
}

void FlatRoof(MeshBuilder& b, Vector3 top, Vector3 size) {
    b.Box(top + Vector3{0, kCoping / 2, 0}, {size.x + kCoping, kCoping, size.z + kCoping}, WorldPalette::kRoof);
    b.Box(top + Vector3{0, kCoping + kPlantHeight / 2, 0}, {size.x * kPlantShare, kPlantHeight, size.z * kPlantShare},
          WorldPalette::kRoof);
}

void GableRoof(MeshBuilder& b, Vector3 top, Vector3 size) {
    const float half = size.x / 2 + kWindowProud;
    b.Extrusion({{-half, 0}, {half, 0}, {0, size.x * kGableRise}}, size.z + kWindowProud, WorldPalette::kTileRoof,
                {top, {}});
}

}  // namespace

void BuildingProp::Add(MeshBuilder& b, Vector3 base, Vector3 size, Color wall, Roof roof) {
    b.Box(base + Vector3{0, size.y / 2, 0}, size, wall);
    Windows(b, base, size);
    const Vector3 top = base + Vector3{0, size.y, 0};
    if (roof == Roof::Gable) GableRoof(b, top, size);
    else FlatRoof(b, top, size);
}

}  // namespace engine
