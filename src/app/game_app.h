#pragma once

#include "engine/application.h"

namespace kelmorath {

/// The game, as a host sees it.
class GameApp final : public Application {
public:
    SurfaceFormat surfaceFormat() const override;
    /// Fixes the layout, and runs the splash.
    void launch() override;
    void enterBackground() override;
    void enterForeground() override;
};

} // namespace kelmorath
