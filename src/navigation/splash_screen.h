#pragma once

#include "toolkit/scene_layer.h"

namespace kelmorath {

/// One picture for one second.
class SplashScreen final : public SceneLayer {
public:
    /// For a repeating schedule, where the splash should instead wait for the expansion file.
    void CheckOBB();

private:
    void init() override;
    void RunMyScene();
};

} // namespace kelmorath
