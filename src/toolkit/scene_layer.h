#pragma once

#include "engine/scene/transition.h"
#include "toolkit/scene_table.h"

namespace kelmorath {

/// The frame of every screen, activity and overlay. It starts with touch on and the back key off; a class builds itself
/// in `init` and overrides the handlers that it needs.
class SceneLayer : public Layer {
public:
    // ---- Input switches
    void EnableTouch() { touchListener->enabled = true; }
    void DisableTouch() { touchListener->enabled = false; }
    void EnableKeyBack() { keyListener->enabled = true; }
    void EnabledKeyBack() { EnableKeyBack(); }
    void DisableKeyBack() { keyListener->enabled = false; }
    /// Touch off now, and on again that long after the latest call.
    void TouchMethod(Seconds wait);
    void Touch_Method(Seconds wait) { TouchMethod(wait); }

    // ---- Sounds
    void Tap_Sound() const;
    /// Silent.
    void Entry_Sound() const {}
    /// The opening voice, for `init` to schedule. Most screens have none.
    virtual void Start_Vocal() {}

    /// Springs a dropped sprite back to its place, with touch off meanwhile.
    void Touch_End_MovingSprite(Node* sprite, Vec2 home);

    // ---- Leaving. The first change wins: after it these build nothing and return false.
    bool replaceScene(SceneId next, Transition transition = roundFade());
    bool pushScene(SceneId next);
    bool popScene();
    /// Asks for an interstitial ad and opens the chapter map.
    bool returnToChapterMap();
    /// Whether this layer's scene has asked for a change.
    bool isLeaving();

protected:
    explicit SceneLayer(const char* tapClip = "otherbutton.mp3");

    /// Each finds `touchPoint` set. Returning true claims the touch's moves and its end.
    virtual bool onTouchesBegan(const Touch& /*touch*/) { return true; }
    virtual void onTouchesMoved(const Touch& /*touch*/) {}
    virtual void onTouchesEnded(const Touch& /*touch*/) {}
    virtual void onKeyReleased(Key /*key*/) {}

    /// Whether `touchPoint` lies in the node's bounding box, be the node visible or not.
    bool isHit(const Node* node) const;

    /// Has the Java side take its promotion popup and its more-apps button away.
    static void hidePromotion();

    /// The wide layout of the navigation and story screens: sets `sideOffset` and squeezes the window's long side.
    void squeezeLongSide();
    /// The wide layout of the activities, whose side buttons stand `I5_Width` further out.
    void squeezeWidth();

    /// Keeps all input from the scene for that long, even beyond its entry fade.
    void lockOpening(Seconds wait);

    Listener* touchListener;
    Listener* keyListener;
    /// The last touch, in the layer's own space.
    Vec2 touchPoint{};
    float sideOffset = 0;

private:
    std::string tapClip_;
};

} // namespace kelmorath
