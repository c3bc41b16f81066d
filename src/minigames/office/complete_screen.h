#pragma once

#include "engine/scene/menu.h"
#include "engine/scene/progress_bar.h"
#include "engine/scene/scene.h"
#include "toolkit/scene_layer.h"

namespace kelmorath::office {

/// The frog game's result: its score beside the best one, with Home and Replay. No touch gets past it.
class CompleteScreen final : public SceneLayer {
public:
    /// The game adds the layer over itself; this shows it on a scene of its own.
    static std::shared_ptr<Scene> createScene() { return Scene::showing<CompleteScreen>(); }

private:
    void init() override;
    void press(Menu* menu);
    void fun_MenuAction();
    void fun_RePlayAction();
    void fun_Menu();
    void fun_replay();

    ProgressBar* scoreBar = nullptr;
    ProgressBar* bestBar = nullptr;
    Menu* homeMenu = nullptr;
    Menu* replayMenu = nullptr;
};

} // namespace kelmorath::office
