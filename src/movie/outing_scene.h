#pragma once

#include "navigation/overlays.h"
#include "toolkit/hint_animation.h"
#include "toolkit/particle_setup.h"

#include <optional>

namespace kelmorath::movie {

/// A thing's opacity also tells whether it answers to a touch.
enum Mark { kReady = 255, kUsed = 254, kDimmed = 150 };

/// Where a carried thing must get to.
struct Target {
    Vec2 point{};
    /// Of an area whose lower left corner is the point.
    Vec2 size{};
    /// How near is near enough.
    float reach = 0;

    bool isMetBy(const Rect& box) const;
};

/// The frame of the outing's seven scenes: the home button, the idle reminder, and carrying a thing to its target.
class OutingScene : public SceneLayer {
protected:
    struct Drag {
        Node* item;
        Target target;
        /// The item has met its target. That happens during a move, never at the release.
        std::function<void()> onDrop;
        /// The finger has lifted short of the target, or the exit popup has come between.
        std::function<void()> onMiss;
        /// From the finger to the item.
        Vec2 lift{};
    };

    using SceneLayer::SceneLayer;

    void buildFrame();
    /// From now on the child is called back whenever it has not touched the screen for a while.
    void startIdleReminder();
    /// Draws all but the background and the home button that much lower.
    void lowerBy(float drop, Node* background);

    bool onTouchesBegan(const Touch& touch) override;
    /// A finger has come down at `touchPoint`, and nothing is being carried.
    virtual void onPress() = 0;
    /// Has the item follow that finger, and no other.
    void carry(Drag drag);
    /// Moves the carried item. False if it stays where it is.
    virtual bool follow(Node& item, Vec2 position);
    /// The buttons are out of the way while something is carried.
    virtual void hideUI() { settingPanel->setVisible(false); }
    virtual void showUI() { settingPanel->setVisible(true); }

    /// The hand shows the way again and again, until it is hidden.
    void hintDrag(Seconds wait, Vec2 from, Vec2 to) const;

    SettingPanel4* settingPanel = nullptr;
    HintAnimation* hintLayer = nullptr;
    ParticleSetup* particleLayer = nullptr;
    Sprite* idleVocalNode = nullptr;

private:
    void onTouchesMoved(const Touch& touch) final;
    void onTouchesEnded(const Touch& touch) final;
    void onResume() final;
    void release();
    Drag endDrag();

    std::optional<Drag> drag_;
    int finger_ = 0;
    bool remindsIdleChild_ = false;
};

} // namespace kelmorath::movie
