/*
 * Makes a desktop OpenGL context through EGL without creating a surface, and leaves it current on
 * the constructing thread. The constructor goes from display to API to config to context, and a
 * failure on the way ends in Fail, which throws.
 */
#include "frontend/HeadlessGlContext.h"

#include <epoxy/egl.h>

#include <stdexcept>

namespace frontend {
namespace {

constexpr EGLint kMajor = 3;
constexpr EGLint kMinor = 3;

[[noreturn]] void Fail(const std::string& why) { throw std::runtime_error("no OpenGL 3.3 context: " + why); }

// Prefers Mesa's surfaceless platform and falls back to the default display. The extension is
// asked of EGL_NO_DISPLAY because it belongs to the EGL client library and must be known before
// any display is open.
EGLDisplay OpenDisplay() {
    if (epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
        EGLDisplay display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (display != EGL_NO_DISPLAY) return display;
    }
    return eglGetDisplay(EGL_DEFAULT_DISPLAY);
}

}  // namespace

HeadlessGlContext::HeadlessGlContext() {
    EGLDisplay display = OpenDisplay();
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) Fail("EGL finds no display");
    display_ = display;
    // Has to come before eglCreateContext: EGL starts out bound to OpenGL ES and would otherwise
    // create that kind of context.
    if (!eglBindAPI(EGL_OPENGL_API)) Fail("EGL offers no desktop OpenGL");
    // Drawing goes to framebuffer objects, so any config will do, or none.
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
                                       EGL_NONE};
    EGLConfig config = EGL_NO_CONFIG_KHR;
    EGLint count = 0;
    // eglChooseConfig can succeed and still match nothing, so the count is tested as well; the
    // context is then requested without a config.
    if (!eglChooseConfig(display, configAttributes, &config, 1, &count) || count == 0) config = EGL_NO_CONFIG_KHR;
    const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION,
                                        kMajor,
                                        EGL_CONTEXT_MINOR_VERSION,
                                        kMinor,
                                        EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                        EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                        EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) Fail("the driver refuses a 3.3 core context");
    context_ = context;
    MakeCurrent();
}

HeadlessGlContext::~HeadlessGlContext() {
    // Released first, because EGL puts off destroying a context for as long as it is current.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context_) eglDestroyContext(display_, context_);
    // The display stays initialised: terminating it unloads the driver, and
    // the leak checker could then no longer name (and so not excuse) the
    // driver's own allocations it leaves behind.
}

void HeadlessGlContext::MakeCurrent() {
    if (!eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) Fail("the context cannot be made current");
}

}  // namespace frontend
