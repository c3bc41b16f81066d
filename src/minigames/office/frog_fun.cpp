/*
 * Runs the controls, the help and the clock of a river-hopping game; the course and the hops are
 * in frog_jumps.cpp. init() builds the scenery, playfield, buttons and help, and opens with the
 * help showing. A first touch or jump starts a one-second timer, which counts secondsLeft down and
 * calls endGame() once it has written 0. Game_pause and ishelpaction hold the ticks back while the
 * pause screen or the help is up. endGame() stops input and schedules, stores the score in the
 * shared globals and adds the result screen.
 */
#include "minigames/office/frog_fun.h"

#include "minigames/office/globals.h"
#include "minigames/office/pause_screen.h"
#include "minigames/office/widgets.h"
#include "toolkit/helpers.h"

namespace kelmorath::office {
namespace {

enum Tag {
    kResultTag = 117,
    kHelpImageTag = 666,
    kHelpBackdropTag,
    kHelpTextTag,
    kHelpMenuTag,
    kPauseMenuTag,
    kSingleJumpTag,
    kDoubleJumpTag,
};

constexpr int kButtonZ = 30;
constexpr Vec2 kHelpTextPlace{504.9635, 532.8377};

} // namespace

void FrogFun::init() {
    squeezeWidth();
    settingsPanel = add<SettingPanel>(1000);
    isCompletedLevel = false;
    MinigameProgress = 0;
    audio().stopAllEffects();

    addScenery();
    addPlayfield();
    addJumpButtons();
    fun_SetToppanel();
    addHelp();
    // showHelp() switches off four menus through their pointers, so the jump buttons, the top
    // panel and the help must exist by now.
    showHelp();

    audio().playEffect("It was a fun game.mp3");
    scheduleOnce(&FrogFun::fun_StartSound, 0.5);
    input().setEnabled(true);
}

void FrogFun::addJumpButtons() {
    singleJumpMenu = addButton(this, "Lv2_1Step.png", {170 - I5_Width, 102}, kButtonZ, [this] { fun_Jump1Action(); });
    singleJumpMenu->setTag(kSingleJumpTag);
    doubleJumpMenu = addButton(this, "Lv2_2Step.png", {880 + I5_Width, 102}, kButtonZ, [this] { fun_Jump2Action(); });
    doubleJumpMenu->setTag(kDoubleJumpTag);
    for (Menu* menu : {singleJumpMenu, doubleJumpMenu}) buttonOf(menu)->setAnchor({0.5, 0});
}

void FrogFun::fun_SetToppanel() {
    timePanel = createSprite(this, "mouse_Time_Pannel.png", {275.3905, 710.4633}, 20);
    addText(this, "00:", 50, {225.4726, 713.4583}, 23);
    clockLabel = addText(this, clockText(secondsLeft), 50, {308.3363, 712.46}, 23);
    // It starts stopped and is kept after a burst, because fun_ResertTimerParticle() restarts the
    // same one for each pickup.
    timeParticle = AddParticle(this, "new_Frog_Small_Particle.plist", timePanel->position(), /*stopped=*/true,
                               /*autoRemove=*/false, 50);
    cheeseBar = addCheeseBar(this, {267.4036, 631.593}, 25);
    // From 0.1 percent each point adds 0.4, so 10 points bring the bar to 4.1 and about 250 fill
    // it.
    cheeseBar->setPercent(0.1);

    pauseMenu = addButton(this, "Setting_Pause.png", {830.4773, 703.4748}, kButtonZ, [this] { fun_Pause1Action(); });
    pauseMenu->setTag(kPauseMenuTag);
    helpMenu = addButton(this, "mouse_Help_button.png", {943.2917, 705.4715}, kButtonZ, [this] { fun_HelpAction(); });
    helpMenu->setTag(kHelpMenuTag);
}

void FrogFun::addHelp() {
    helpBackdrop = addButton(this, kDimmerPicture, kParked, 9000, [this] { fun_Hint_BlackAction(); });
    helpBackdrop->setOpacity(kDimmerOpacity);
    helpBackdrop->setTag(kHelpBackdropTag);
    helpImage = createSprite(this, "Hint_2.png", kParked, 10000);
    helpImage->setTag(kHelpImageTag);
    helpText = addText(this, "Jump as far as you can! use single and double jump buttons to hop.", 23, kParked, 10001,
                       "debussy");
    helpText->setBox({500, 0});
    helpText->setTag(kHelpTextTag);
}

void FrogFun::fun_StartSound() { // NOLINT(readability-convert-member-functions-to-static): it is scheduled
    audio().playEffect("frog_hey collect the coins.mp3");
}

void FrogFun::enableButtons(bool enabled) {
    for (Menu* menu : {helpMenu, pauseMenu, singleJumpMenu, doubleJumpMenu}) menu->setEnabled(enabled);
}

// ---- Help and pause

void FrogFun::showHelp() {
    // The three parts of the help wait at kParked between showings. Nothing is paused here: init()
    // opens the help on a running layer, and fun_HelpAction() adds the pause() itself.
    ishelpaction = true;
    helpBackdrop->setPosition(windowCenter());
    helpImage->setPosition(windowCenter());
    helpText->setPosition(kHelpTextPlace);
    enableButtons(false);
}

void FrogFun::fun_HelpAction() {
    if (Game_pause == 1) return;
    TapSound();
    dip(buttonOf(helpMenu), Vec2(0.9));
    showHelp();
    pause();
}

void FrogFun::fun_Hint_BlackAction() {
    ishelpaction = false;
    helpBackdrop->setPosition(kParked);
    helpImage->setPosition(kParked);
    helpText->setPosition(kParked);
    enableButtons(true);
    resume();
}

void FrogFun::fun_Pause1Action() {
    ishintaction = true;
    // Once the game is being left, no pause screen would open to take the pause back.
    if (Game_pause != 0 || isLeaving()) return;
    Game_pause = 1;
    TapSound();
    dip(buttonOf(pauseMenu), Vec2(0.9));
    CoveringScreen::pushOver<PauseScreen>(*this, {pauseMenu, helpMenu});
}

// ---- The clock

bool FrogFun::onTouchesBegan(const Touch& /*touch*/) {
    const bool homePressed = settingsPanel->homeButton->opacity() != 255;
    if (!homePressed) startClock();
    return true;
}

void FrogFun::startClock() {
    // Both onTouchesBegan() and jump() call this repeatedly, and only the first call may schedule
    // the timer.
    if (!clockNotStarted) return;
    clockNotStarted = false;
    schedule(&FrogFun::fun_Timer, 1.0);
}

void FrogFun::fun_Timer() {
    // The help pauses the layer, but an exit popup that opened over it resumes everything.
    if (Game_pause != 0 || ishelpaction) return;
    // The label gets the value from before the decrement: the first tick writes 20 and leaves 19.
    // The game ends on the tick that writes 0, which is the 21st if no pickup adds time.
    const int shown = secondsLeft--;
    clockLabel->setText(clockText(shown));
    if (shown <= 0) endGame();
}

void FrogFun::endGame() {
    gameOver = isCompletedLevel = true;
    settingsPanel->DisableTouch();
    DisableTouch();
    enableButtons(false);
    // Drops the timer and a landing still to come, so a hop in the air when time runs out scores
    // nothing.
    unscheduleAll();
    audio().playEffect("magic stars.mp3");

    Current_Level_Score = score;
    if (score > Current_Level_BestScore) {
        Current_Level_BestScore = score;
        Progress_BestScore = cheeseBar->percent();
    }
    resultLayer = add<CompleteScreen>(500);
    resultLayer->setTag(kResultTag);
}

} // namespace kelmorath::office
