// The browser's side of HeadlessGlContext: a page draws only into its canvas,
// so every frame and screenshot there goes through the window's context.
// The EGL handles the class keeps are never made here.
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "frontend/HeadlessGlContext.h"

#include <stdexcept>

namespace frontend {

HeadlessGlContext::HeadlessGlContext() { throw std::runtime_error("no GL context without the page's canvas"); }

HeadlessGlContext::~HeadlessGlContext() = default;

void HeadlessGlContext::MakeCurrent() {}

}  // namespace frontend
