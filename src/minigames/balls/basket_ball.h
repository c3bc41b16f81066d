#pragma once

#include "engine/starting_values.h"
#include "minigames/balls/hoop.h"
#include "minigames/balls/thrower.h"
#include "minigames/challenge/challenge_layer.h"
#include "minigames/challenge/commentator.h"
#include "navigation/overlays.h"
#include "toolkit/particle_setup.h"

namespace kelmorath::balls {

/// The basketball's game-over layer is up, and waits for an answer.
inline bool IsGO = startsAt(IsGO, false);

/// Ten baskets in 200 seconds. The child pulls back from the boy as on a slingshot, and dots show where the ball will
/// fly.
class BasketBall final : public ChallengeLayer {
public:
    BasketBall();

private:
    // ---- The court
    void init() override;
    void createOverlay();
    void create_Character();
    void drawtrajectory();
    void Animation_Idle();
    void draw(Renderer& renderer, const Transform& transform, Tint tint) override;

    // ---- Start and end
    void ShowCountingP() override;
    void StartView() override;
    void Show_Hint();
    void CheckViewDone();
    void onTimeUp() override;

    // ---- Aiming
    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    void onPause() override;
    void pressPlaceholder();
    void startAiming(const Touch& touch);
    b2Vec2 throwVelocity(const Touch& touch) const;
    float fingerDistance() const;
    void simulateTrajectory(b2Vec2 velocity);
    void showDots(bool shown);

    // ---- The ball's flight
    OwnedBody launchBall(b2Vec2 velocity);
    void showBall(bool shown);
    void update(float dt) override;
    void countBasket();
    void Appreciation();
    void endThrow();
    void playBounce() const;
    void resetBall();

    PhysicsWorld world{{.gravity = 10}};
    b2Body* ground = nullptr;
    OwnedBody ballBody;
    std::optional<Hoop> hoop;

    SettingPanelMiniGame* overlay = nullptr;
    Commentator* commentator = nullptr;
    ParticleSetup* celebrationLayer = nullptr;
    Thrower* thrower = nullptr;
    Skeleton* father = nullptr;
    Sprite* background = nullptr;
    Sprite* placeholderButton = nullptr;
    Sprite* aimingReference = nullptr;
    Sprite* ball = nullptr;
    Sprite* ballShadow = nullptr;
    Sprite* handHint = nullptr;
    std::array<Sprite*, 31> dots{};

    Vec2 dragStart{}; ///< on the screen
    bool inFlight = false;
    bool scoredThisThrow = false;
    int baskets = 0;
};

} // namespace kelmorath::balls
