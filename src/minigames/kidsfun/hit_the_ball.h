/*
 * Declares the swipe-and-throw game that fills in the challenge frame: it supplies the stage, the
 * start of play and the answer to time running out. Touch handlers set the grab and the aim, and
 * update finds the hits.
 */
#pragma once

#include "engine/scene/particle_system.h"
#include "minigames/challenge/challenge_layer.h"
#include "minigames/challenge/commentator.h"
#include "minigames/kidsfun/toy_belt.h"
#include "navigation/overlays.h"
#include "toolkit/particle_setup.h"

namespace kelmorath::kidsfun {

/// Swipe the ball to knock ten toys off two belts in a minute. The balloons follow.
class hittheball final : public ChallengeLayer {
public:
    hittheball();

private:
    void init() override;
    void Create_PlayArea();
    void createBalls();
    void StartView() override;
    void Start_Vocal() override;
    void CreateRandomObjects();
    void onTimeUp() override;

    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    // Drops the grab, so a finger lifted after the pause does not throw.
    void onPause() override { ballGrabbed = false; }
    void throwBall();
    void missIfOffScreen();
    // Also resets the thrown ball for the next throw.
    void miss();

    void update(float dt) override;
    void hit(Sprite& toy, Seconds jumpTime);
    void jumpIntoBox(const Sprite& toy, Seconds jumpTime);
    void burstOver(const Node& toy, const char* plist, const char* clip);
    void bounceAway();
    void CheckViewDone();

    ParticleSetup* celebrationLayer = nullptr;
    SettingPanel8* settingsPanel = nullptr;
    Commentator* commentator = nullptr;

    ToyBelt frontBelt;
    ToyBelt backBelt;
    /// The newest toys.
    NodeRef<Sprite> frontObject;
    NodeRef<Sprite> backObject;
    Sprite* boxBack = nullptr;
    Sprite* boxFront = nullptr;
    int hits = 0;

    // Hidden from the throw until the ball is back; touches take hold of it only while it shows.
    Sprite* heldBall = nullptr;
    Sprite* ballShadow = nullptr;
    Sprite* thrownBall = nullptr;
    ParticleSystem* throwTrail = nullptr;
    // Set by a touch on the resting ball and cleared by the lift, so one grab gives at most one
    // throw.
    bool ballGrabbed = false;
    // Its height is compared with that of the lift to tell a swipe from a tap.
    Vec2 swipeStart{};
    /// Lasts from one swipe to the next.
    Vec2 lastMovePoint{};
};

} // namespace kelmorath::kidsfun
