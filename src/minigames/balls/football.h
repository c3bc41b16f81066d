#pragma once

#include "engine/scene/particle_system.h"
#include "engine/skeleton/skeleton.h"
#include "minigames/balls/football_result.h"
#include "minigames/balls/penalty_rules.h"
#include "minigames/balls/physics_world.h"
#include "navigation/overlays.h"

namespace kelmorath::balls {

/// Fifteen penalties, each a swipe up from the ball. The keeper only acts: a kick scores when the ball touches the net
/// that its strength has switched on.
class Football final : public SceneLayer {
public:
    Football() : SceneLayer("Other button.mp3") {}

private:
    // ---- The pitch
    void init() override;
    void createGoal();
    void createBall();
    void createLabels();
    b2Body* addWall(float halfWidth, float halfHeight, float x, float y);
    void defineBall();
    void show_Hint();
    void IdleAnimation();
    void showFigures();
    void draw(Renderer& renderer, const Transform& transform, Tint tint) override;

    // ---- The kick
    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    void onPause() override { swipeStart.reset(); }
    void takeKick(Vec2 swipe);
    void EnableNext(float speed);
    void swingLeg();
    void kickBall(b2Vec2 velocity, Vec2 aim);
    void playDefenceAnimation(Vec2 aim);

    // ---- The flight and the verdict
    void update(float dt) override;
    void followFlight();
    void scoreGoal();
    void judgeShot();
    void showGoalText(Verdict kind);
    void ResetBall();

    // ---- The end
    void checkGameOver();
    void createGameOver();
    bool pressResultButton(Sprite* button, std::function<void()> answer);

    PhysicsWorld world{{.gravity = 10, .hasDebugDraw = false}};
    OwnedBody ballBody;
    // Unseen floors stand in for depth: the ball drops onto the one that suits how far it has flown.
    b2Body* goalFloor = nullptr;
    b2Body* farFloor = nullptr;
    OwnedBody landingFloor;
    std::map<int, b2Body*> nets;

    SettingPanelMiniGame* overlay = nullptr;
    Skeleton* goalkeeper = nullptr;
    Sprite* ball = nullptr;
    Sprite* ballShadow = nullptr;
    Sprite* leg = nullptr;
    Sprite* hintHand = nullptr;
    ParticleSystem* dust = nullptr;
    Label* swipeLabel = nullptr;
    Label* resultLabel = nullptr;
    Label* scoreLabel = nullptr;
    Label* kicksLabel = nullptr;
    FootballResult* gameOverPopup = nullptr;

    std::optional<Vec2> swipeStart; ///< while a finger that came down on the ball is down
    Vec2 lastMovePoint{};
    float shotStrength = 0;
    std::optional<int> openNet; ///< the net that this kick can score in
    bool inFlight = false;
    float lastBallY = 0;
    int score = 0;
    int kicks = 0;
};

} // namespace kelmorath::balls
