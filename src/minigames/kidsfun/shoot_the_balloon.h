#pragma once

#include "engine/scene/particle_system.h"
#include "minigames/challenge/challenge_layer.h"
#include "minigames/challenge/commentator.h"
#include "navigation/overlays.h"
#include "toolkit/particle_setup.h"

namespace kelmorath::kidsfun {

/// Drag from the shooter to aim, and let go to fire: 24 balloons in two minutes. The jogging run follows.
class shoottheballoon final : public ChallengeLayer {
public:
    shoottheballoon();

private:
    void init() override;
    void create_Balloon();
    void create_Boards();
    void createGun();
    void createShooter();
    void StartView() override;
    void Show_Hint();
    void Start_Vocal() override;

    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    void onPause() override;
    void cancelAim();
    void leanIntoAim(float angle, float pull);
    void shoot();
    Sprite* addBullet();

    void popAt(Vec2 landing);
    void pop(Sprite& balloon, int color);
    void CheckViewDone();

    ParticleSetup* celebrationLayer = nullptr;
    SettingPanel8* settingsPanel = nullptr;
    Commentator* commentator = nullptr;
    Sprite* board = nullptr;

    /// Column by column from the left, each from the top.
    std::vector<Vec2> balloonPositions;
    std::vector<Sprite*> balloons;
    int balloonsHit = 0;

    Sprite* gunHolder = nullptr;
    Sprite* gun = nullptr;
    ParticleSystem* gunFire = nullptr;
    Sprite* targetMark = nullptr;
    Sprite* shooter = nullptr;
    Sprite* shooterPart1 = nullptr;
    Sprite* shooterPart2 = nullptr;
    Sprite* shooterHand = nullptr;
    Sprite* hintArrow = nullptr;

    bool aiming = false;
    // These two outlast the shot, so a tap on the shooter fires at the same place again.
    bool aimValid = false;
    Vec2 aimPoint{};
};

} // namespace kelmorath::kidsfun
