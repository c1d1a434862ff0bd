#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/MeshBuilder.h"

namespace engine {

// A block of a building standing on `base` (the middle of its footprint):
// walls in `wall`, a band of windows round each floor, and a roof: flat with
// a plant room on it, or a tiled gable running along z.
class BuildingProp {
public:
    enum class Roof { Flat, Gable };

    static constexpr float kFloorHeight = 3.5f;

    static void Add(MeshBuilder& b, Vector3 base, Vector3 size, Color wall, Roof roof);
};

}  // namespace engine
