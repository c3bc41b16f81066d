#pragma once

#include "engine/scene/menu.h"
#include "toolkit/scene_layer.h"

namespace kelmorath {

/// A popup of eleven languages, to be added over any layer. No screen opens it. In portrait it stays empty.
class LanguageSelection final : public SceneLayer {
public:
    /// The picker takes no notice of tilt.
    void OnAcceleration(Vec2 /*tilt*/) {}

private:
    void init() override;
    void addButton(const std::string& picture, int tag, Vec2 position, float scale);
    void Button_TouchMethod(MenuItem& sender);
    void navigate();
    void removeFromParentTHIS();

    Menu* buttons = nullptr;
};

} // namespace kelmorath
