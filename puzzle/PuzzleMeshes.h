#pragma once

#include <memory>
#include <string>

#include "engine/render/Mesh.h"
#include "puzzle/PuzzleLot.h"

namespace puzzle {

// The low-poly models of the puzzle, built once and shared: cars, vans and
// buses in their paint, the road-works cart, the planter walls, the lot and
// its road, trees.
// Vehicles face +z with their wheels on y = 0.
class PuzzleMeshes {
public:
    static constexpr int kPaintCount = 6;

    static float Height(const std::string& kind);
    static std::shared_ptr<const engine::Mesh> Vehicle(const std::string& kind, int paint);
    static std::shared_ptr<const engine::Mesh> HazardLights(const std::string& kind);
    static std::shared_ptr<const engine::Mesh> Cart();
    // A planter wall `cells` long, running along x.
    static std::shared_ptr<const engine::Mesh> Wall(int cells);
    // Asphalt, bay lines, the road round the lot with its exit, and the verge.
    static std::shared_ptr<const engine::Mesh> Ground(const PuzzleLot& lot);
    static std::shared_ptr<const engine::Mesh> Trees(const PuzzleLot& lot);
};

}  // namespace puzzle
