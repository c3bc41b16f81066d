#pragma once

#include "navigation/more_app_button.h"

#include <memory>
#include <vector>

namespace kelmorath {

/// "Are You Sure You Want To Exit?", over a frozen scene. Yes leaves for the phase list that `LevelScreenIndex` names,
/// or for the chapter map; No lets the scene go on where it stopped.
class ExitPopup final : public SceneLayer {
public:
    /// Adds one to the opener, shows the opener and freezes the opener's parent. Opens none, and returns null, if the
    /// scene is leaving or the opener has one already.
    static ExitPopup* open(SceneLayer& opener);

    ExitPopup() : SceneLayer("Other button.mp3") {}

    void PauseMethod();
    void ResumeMethod();
    void PauseAllActivity();
    void ResumeAllActivity();
    static void ResumeActivity(Node* node) { pauseRecursive(node, false); }
    static void pauseRecursive(Node* node, bool pause);

private:
    void init() override;
    Sprite* addButton(const char* title, Vec2 position);
    void update(float dt) override;
    bool onTouchesBegan(const Touch& touch) override;
    void press(Sprite* button, void (ExitPopup::*answer)());
    void letSceneGoOn();
    void confirmExit();
    void cancelExit();
    Node* frozenTree() const;

    /// What it paused, and so all that it resumes: a node that the scene had paused itself stays paused.
    std::vector<std::weak_ptr<Node>> frozen_;

    Sprite* dimmer = nullptr;
    Layer* boxLayer = nullptr;
    Sprite* yesButton = nullptr;
    Sprite* noButton = nullptr;
    MoreAppBTNCommon* MoreBTNExit = nullptr;
};

} // namespace kelmorath
