#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/label.h"
#include "minigames/balls/hockey_rules.h"
#include "minigames/balls/physics_world.h"
#include "minigames/physics/game_sprite.h"
#include "toolkit/scene_layer.h"

namespace kelmorath::balls {

/// The air-hockey match of the video-game evening: the child's mallet on the right against the computer's, to five
/// goals or for five minutes. Whoever wins, the evening goes on.
class GlowHockey final : public SceneLayer {
private:
    enum class Side { Computer = 1, Player };

    // ---- The table
    void init() override;
    void createScoreboard();
    Label* addFigure(const std::string& text, Vec2 position);
    void createEdge(float x1, float y1, float x2, float y2, int16 group);
    void createPieces();
    void createHint();
    void lineUp();
    void draw(Renderer& renderer, const Transform& transform, Tint tint) override;

    // ---- Play
    void update(float dt) override;
    void moveComputer();
    void playHits();
    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    void onPause() override { dropMallet(); }
    void grabMallet();
    void dropMallet();

    // ---- Goals, and the end
    void goalFor(Side side);
    void playerScore(Side side);
    void Goal_Animation(Side side);
    void gameReset();
    void Task_Appriciation();
    void Reset_Vocal() { praiseBusy = false; }
    void CheckTimer();
    void returnToTheEvening();

    PhysicsWorld world{{.velocityIterations = 1, .positionIterations = 8, .turnsNodes = false}};
    b2Body* groundBody = nullptr;
    b2Body* computerBody = nullptr;
    b2Body* playerBody = nullptr;
    b2Body* puckBody = nullptr;
    b2MouseJoint* playerJoint = nullptr; ///< while a finger holds the mallet
    int playerTouchId = 0;

    Sprite* background = nullptr;
    GameSprite* computerMallet = nullptr;
    GameSprite* playerMallet = nullptr;
    Sprite* puck = nullptr;
    Sprite* handHint = nullptr;
    Sprite* resultPicture = nullptr;
    Sprite* clockPicture = nullptr;
    Label* minutesLabel = nullptr;
    Label* secondsLabel = nullptr;
    Label* computerGoalsLabel = nullptr;
    Label* playerGoalsLabel = nullptr;

    MatchClock clock;
    int computerGoals = 0;
    int playerGoals = 0;
    Side hitTurn = Side::Computer; ///< whose hit sounds next
    bool praiseBusy = false;
    EffectId praiseSoundId = 0;
};

} // namespace kelmorath::balls
