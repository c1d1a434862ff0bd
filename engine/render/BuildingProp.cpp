#include "engine/render/BuildingProp.h"

#include "engine/render/WorldPalette.h"

namespace engine {
namespace {

constexpr float kWindowBand = 1.2f;
constexpr float kFirstBand = 0.7f;     // of a floor, the first band's middle
constexpr float kWindowProud = 0.08f;  // a band of glass round the walls, this much wider
constexpr float kPlantShare = 0.9f;    // the plant room on a flat roof, of the roof
constexpr float kPlantHeight = 0.8f;
constexpr float kGableRise = 0.3f;  // of the house's width

// One band a floor, wrapped round the walls: a box each, as few triangles as
// a software rasteriser can afford in a street of towers.
void Windows(MeshBuilder& b, Vector3 base, Vector3 size) {
    const Vector3 band{size.x + kWindowProud, kWindowBand, size.z + kWindowProud};
    for (float y = BuildingProp::kFloorHeight * kFirstBand; y + kWindowBand < size.y; y += BuildingProp::kFloorHeight)
        b.Box(base + Vector3{0, y, 0}, band, WorldPalette::kWindow);
}

void FlatRoof(MeshBuilder& b, Vector3 top, Vector3 size) {
    b.Box(top + Vector3{0, kPlantHeight / 2, 0}, {size.x * kPlantShare, kPlantHeight, size.z * kPlantShare},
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
    if (roof == Roof::Gable)
        GableRoof(b, top, size);
    else
        FlatRoof(b, top, size);
}

}  // namespace engine
