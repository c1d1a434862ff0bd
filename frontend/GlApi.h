#pragma once

// The GL the renderer draws with: desktop OpenGL through libepoxy, or WebGL2
// (OpenGL ES 3.0) in the browser. The renderer keeps to what both share.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace frontend {

// The context version the renderer asks for and needs, and its name for messages.
#ifdef __EMSCRIPTEN__
inline constexpr int kGlMajor = 3;
inline constexpr int kGlMinor = 0;
inline constexpr const char* kGlName = "WebGL2";
#else
inline constexpr int kGlMajor = 3;
inline constexpr int kGlMinor = 3;
inline constexpr const char* kGlName = "OpenGL 3.3";
#endif

}  // namespace frontend
