#pragma once

#include "minigames/office/complete_screen.h"
#include "minigames/office/frog_rules.h"
#include "navigation/overlays.h"
#include "toolkit/factories.h"
#include "toolkit/sounds.h"

#include <array>

namespace kelmorath::office {

/// The office computer's game. Against the clock, a frog hops from stand to stand along a river: a single jump to the
/// next one, a double jump over a gap.
class FrogFun final : public SceneLayer {
private:
    static constexpr float playfieldLift = 70;

    // ---- The controls and the clock: frog_fun.cpp
    void init() override;
    void addJumpButtons();
    void fun_SetToppanel();
    void addHelp();
    void fun_StartSound();
    void enableButtons(bool enabled);
    void showHelp();
    void fun_HelpAction();
    void fun_Hint_BlackAction();
    void fun_Pause1Action();
    bool onTouchesBegan(const Touch& touch) override;
    void startClock();
    void fun_Timer();
    void endGame();

    // ---- Stands, jumps and pickups: frog_jumps.cpp
    void addPlayfield();
    void addFrog();
    void addStand(float x);
    void addPickup(float x);
    void fun_GenerateStand();
    void fun_RemoveStand();
    std::vector<Node*> childrenBetween(int lastRemovedTag, int nextTag) const;
    std::vector<Node*> liveStands() const { return childrenBetween(lastRemovedStandTag, nextStandTag); }
    std::vector<Node*> livePickups() const { return childrenBetween(lastRemovedPickupTag, nextPickupTag); }
    Node* standAtFrog() const;
    void moveCourse(const std::function<Action()>& motion);
    void fun_Jump1Action();
    void fun_Jump2Action();
    void jump(Jump kind, Menu* menu, Seconds flight, Seconds scroll);
    void fun_ShowMainFrog();
    void land();
    void settleOnStand(float popupY);
    void fall();
    void fun_Frog_In_Water();
    void fun_Check_Back_Coin_Time();
    void fun_TapOn();
    void collect(Node* pickup, float popupY);
    void fun_ResertTimerParticle();

    // ---- What drifts by: frog_scenery.cpp
    void addScenery();
    void fun_setCloud();
    void fun_SetRiverAnimation();
    void fun_backGround_Move();
    void fun_RiverMove();

    int score = 0;
    /// Between ticks, one less than the clock shows.
    int secondsLeft = 20;
    bool clockNotStarted = true;
    bool gameOver = false;
    bool jumpReady = true;
    Jump jumpKind = Jump::None;
    EffectId jumpSoundId = 0;
    EffectId fallVoiceId = 0;

    // Stands and pickups are children with tags that count up from left to right.
    bool firstStandPlaced = false;
    int standCount = 0;
    int lastRemovedStandTag = 10000;
    int nextStandTag = 10001;
    int lastRemovedPickupTag = 50000;
    int nextPickupTag = 50001;

    /// Holds the frog, and is what jumps.
    Layer* frogLayer = nullptr;
    Skeleton* frog = nullptr;
    Sprite* splash = nullptr;
    Sprite* waterRing = nullptr;
    Label* secondsPopup = nullptr;

    SettingPanel* settingsPanel = nullptr;
    Sprite* timePanel = nullptr;
    ParticleSystem* timeParticle = nullptr;
    Label* clockLabel = nullptr;
    ProgressBar* cheeseBar = nullptr;
    Menu* singleJumpMenu = nullptr;
    Menu* doubleJumpMenu = nullptr;
    Menu* pauseMenu = nullptr;
    Menu* helpMenu = nullptr;
    Menu* helpBackdrop = nullptr;
    Sprite* helpImage = nullptr;
    Label* helpText = nullptr;
    CompleteScreen* resultLayer = nullptr;

    std::array<Sprite*, 4> backgrounds{};
    std::array<Sprite*, 3> riverStrips{};
    std::array<Sprite*, 5> clouds{};
};

} // namespace kelmorath::office
