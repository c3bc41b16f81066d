#pragma once

namespace kelmorath {

/// An OpenGL ES 2 context that needs no display. It is current on the thread that made it for as long as it lives.
class OffscreenSurface {
public:
    /// Throws if there is none to be had.
    OffscreenSurface(int width, int height);
    OffscreenSurface(const OffscreenSurface&) = delete;
    ~OffscreenSurface();

private:
    void* display_;
    void* surface_ = nullptr;
    void* context_ = nullptr;
};

} // namespace kelmorath
