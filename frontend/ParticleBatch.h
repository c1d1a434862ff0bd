#pragma once

#include <vector>

#include "engine/render/Mesh.h"

namespace engine {
class Scene;
}

namespace frontend {

struct CameraView;

// The playing particle systems of the loaded scenes as one mesh of
// camera-facing sprites: confetti flutters down, stars burst outward,
// smoke rises and spreads. Each particle's path comes from its index and the
// system's play count, so a frame can be drawn again the same.
class ParticleBatch {
public:
    static constexpr int kParticlesPerSystem = 60;

    static engine::Mesh Build(const std::vector<engine::Scene*>& scenes, const CameraView& view);
};

}  // namespace frontend
