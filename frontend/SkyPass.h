#pragma once

#include <array>
#include <cstddef>
#include <memory>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "frontend/Matrix4.h"

namespace frontend {

class ShaderProgram;

// The sky behind the world: a gradient from the horizon's colour up to the
// zenith's, with a glow around the sun. Below the horizon it is the
// horizon's colour alone, which the view's clear already is, so only the
// part of the view above the horizon is drawn, after the opaque meshes and
// under their depth; a view looking down at the ground draws no sky at all.
class SkyPass {
public:
    static constexpr engine::Vector3 kZenith{0.3f, 0.52f, 0.85f};
    static constexpr engine::Vector3 kHorizon{0.78f, 0.85f, 0.92f};

    // The view's corners in GL's clip square cut to where its rays climb:
    // a convex polygon of up to five corners.
    struct Polygon {
        std::array<engine::Vector2, 5> corners{};
        std::size_t count = 0;
    };
    static Polygon AboveHorizon(const Matrix4& inverseViewProjection);

    SkyPass();
    ~SkyPass();
    SkyPass(const SkyPass&) = delete;
    SkyPass& operator=(const SkyPass&) = delete;

    void Draw(const Matrix4& viewProjection, engine::Vector3 towardSun, engine::Vector3 sunColour);

private:
    std::unique_ptr<ShaderProgram> program_;
    unsigned vao_ = 0;
    unsigned vbo_ = 0;
};

}  // namespace frontend
