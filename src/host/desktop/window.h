#pragma once

#include "engine/application.h"
#include "engine/geometry.h"

#include <SDL.h>

#include <memory>

namespace kelmorath {

/// A resizable window with an OpenGL ES 2 context.
class Window {
public:
    /// Throws if there is no display.
    Window(const SurfaceFormat& format, bool fullscreen);

    Vec2 pixels() const;
    /// From a mouse position, which on a dense screen is not in pixels, to fractions of the window.
    Vec2 fractionsOf(int x, int y) const;
    void present() const { SDL_GL_SwapWindow(window_.get()); }
    void showMessage(const char* title, const char* text) const;

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        ~Video() { SDL_Quit(); }
    };

    Video video_;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context_{nullptr, SDL_GL_DeleteContext};
};

} // namespace kelmorath
