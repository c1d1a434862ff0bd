#pragma once

namespace frontend {

// GLSL of the world passes, in the dialect GL 3.3 core and GLES 3.0 share.
struct WorldShaders {
    // Lit, shadowed, fogged meshes: vertex colour × tint, sun and sky light, emission.
    static const char* const kLitVertex;
    static const char* const kLitFragment;
    // Depth only, from the sun.
    static const char* const kDepthVertex;
    static const char* const kDepthFragment;
    // A full-screen triangle behind everything: the sky's gradient and the sun.
    static const char* const kSkyVertex;
    static const char* const kSkyFragment;
};

}  // namespace frontend
