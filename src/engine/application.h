#pragma once

namespace kelmorath {

/// The bits that a GL surface should have.
struct SurfaceFormat {
    int red, green, blue, alpha, depth, stencil, samples;
};

/// The hooks through which a host starts a game and tells it of the app's lifecycle.
class Application {
public:
    virtual ~Application() = default;

    /// Asked before the surface and the engine exist.
    virtual SurfaceFormat surfaceFormat() const = 0;
    virtual void launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

} // namespace kelmorath
