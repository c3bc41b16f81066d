#pragma once

#include "engine/scene/sprite.h"
#include "toolkit/scene_layer.h"

namespace kelmorath {

/// The cross-promotion button. It stays empty until the Java side has switched promotion on and supplied a picture.
class MoreAppBTNCommon final : public SceneLayer {
public:
    /// A scene of its own; its hosts add the layer over themselves instead.
    static std::shared_ptr<Scene> createScene() { return Scene::showing<MoreAppBTNCommon>(); }

    /// For the host to place.
    Sprite* button = nullptr;

    /// Adds one with its button in the bottom right corner of a squeezed screen.
    static void addInCorner(Node& screen);

private:
    void init() override;
    void update(float dt) override;
    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
};

} // namespace kelmorath
