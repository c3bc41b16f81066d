#include "driver/offscreen_surface.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <stdexcept>

namespace kelmorath {

OffscreenSurface::OffscreenSurface(int width, int height)
    : display_(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
    // clang-format off
    const EGLint format[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
                             EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_NONE};
    // clang-format on
    const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};

    EGLConfig config = nullptr;
    EGLint found = 0;
    if (eglInitialize(display_, nullptr, nullptr) && eglChooseConfig(display_, format, &config, 1, &found) && found) {
        surface_ = eglCreatePbufferSurface(display_, config, size);
        context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, version);
    }
    if (!surface_ || !context_ || !eglMakeCurrent(display_, surface_, surface_, context_)) {
        throw std::runtime_error("no off-screen OpenGL ES 2 context; is Mesa installed?");
    }
}

/// The display stays open: closing it unloads Mesa, and with it the names in a leak report.
OffscreenSurface::~OffscreenSurface() {
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
    eglDestroySurface(display_, surface_);
}

} // namespace kelmorath
