/*
 * Gives the calling thread an OpenGL ES 2 context that needs no window system, by way of Mesa's
 * surfaceless EGL platform. The constructor creates a pixel buffer of the given size and makes it
 * current, or throws with the name of the call that failed. GL calls work from then until the
 * destructor releases the context.
 */
#include "driver/offscreen_surface.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <fmt/core.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace kelmorath {
namespace {

/// What EGL said, and the system's error where there is one, as for want of memory when Mesa loads.
std::string failure(const char* call, EGLint error, int systemError) {
    constexpr std::array<const char*, 15> kErrors = {
        "EGL_SUCCESS",       "EGL_NOT_INITIALIZED", "EGL_BAD_ACCESS",        "EGL_BAD_ALLOC",
        "EGL_BAD_ATTRIBUTE", "EGL_BAD_CONFIG",      "EGL_BAD_CONTEXT",       "EGL_BAD_CURRENT_SURFACE",
        "EGL_BAD_DISPLAY",   "EGL_BAD_MATCH",       "EGL_BAD_NATIVE_PIXMAP", "EGL_BAD_NATIVE_WINDOW",
        "EGL_BAD_PARAMETER", "EGL_BAD_SURFACE",     "EGL_CONTEXT_LOST"};
    // The codes run on from EGL_SUCCESS without a gap, in the order of the table: EGL_BAD_ALLOC,
    // 0x3003, gives index 3. A code below EGL_SUCCESS wraps round to a huge index and is printed
    // as a number, like one past the end.
    const auto index = static_cast<std::size_t>(error - EGL_SUCCESS);
    const std::string said = index < kErrors.size() ? kErrors[index] : fmt::format("EGL error {:#x}", error);
    return fmt::format("no off-screen OpenGL ES 2 context: {} failed with {}{}", call, said,
                       systemError != 0 ? fmt::format(" ({})", std::strerror(systemError)) : "");
}

} // namespace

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
    // Cleared so that an error left over from earlier work is not reported as the cause.
    errno = 0;
    const char* failed = nullptr;
    // The chain stops at the first failure, so that `eglGetError` below still tells of that call.
    // Choosing a configuration can succeed and yet match none, hence the look at `found`; the
    // message then says EGL_SUCCESS.
    if (!eglInitialize(display_, nullptr, nullptr)) {
        failed = "eglInitialize";
    } else if (!eglChooseConfig(display_, format, &config, 1, &found) || !found) {
        failed = "eglChooseConfig";
    } else if (!(surface_ = eglCreatePbufferSurface(display_, config, size))) {
        failed = "eglCreatePbufferSurface";
    } else if (!(context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, version))) {
        failed = "eglCreateContext";
    } else if (!eglMakeCurrent(display_, surface_, surface_, context_)) {
        failed = "eglMakeCurrent";
    }
    if (failed) throw std::runtime_error(failure(failed, eglGetError(), errno));
}

/// The display stays open: closing it unloads Mesa, and with it the names in a leak report.
OffscreenSurface::~OffscreenSurface() {
    // EGL puts off destroying a context or surface while it is current, so both are released
    // first.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
    eglDestroySurface(display_, surface_);
}

} // namespace kelmorath
