#pragma once

namespace frontend {

// GLSL of the world passes, in the dialect GL 3.3 core and GLES 3.0 share.
struct WorldShaders {
    // Lit, shadowed, fogged meshes: vertex colour × tint, sun and sky light, emission.
    // The surface's finish, `Coat`, prepended to both lit fragment programs:
    // kGloss adds the reflection for reflective meshes, kChecked lightens
    // every other square of a checked floor, kMatte leaves the colour as lit.
    static const char* const kGloss;
    static const char* const kChecked;
    static const char* const kMatte;
    // The vertex work both lit programs share, prepended to their vertex programs.
    static const char* const kPlaceVertex;
    static const char* const kLitVertex;
    static const char* const kLitFragment;
    // The same with a texture projected onto the mesh's bounding box (the
    // bands engine::Texture describes); light is still worked out per vertex.
    static const char* const kTexturedVertex;
    static const char* const kTexturedFragment;
    // Depth only, from the sun.
    static const char* const kDepthVertex;
    static const char* const kDepthFragment;
    // A full-screen triangle behind everything: the sky's gradient and the sun.
    static const char* const kSkyVertex;
    static const char* const kSkyFragment;
};

}  // namespace frontend
