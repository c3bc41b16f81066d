/*
 * Shows three choices over the paused game and carries out the one pressed. Each goes through
 * press(), which switches the menus off and clears Game_pause, and then schedules its departure:
 * back to the waiting game, into a new one, or to the chapter map. FrogFun sets Game_pause before
 * it opens this screen, and its timer skips ticks until the flag is 0 again.
 */
#include "minigames/office/pause_screen.h"

#include "minigames/office/globals.h"
#include "minigames/office/widgets.h"
#include "toolkit/helpers.h"

namespace kelmorath::office {
namespace {

constexpr Vec2 kStanding{0.5, 0};
constexpr Vec2 kHanging{0.5, 1};

std::shared_ptr<MenuItem> makeSpareButton(const char* picture, MenuItem::Callback action) {
    auto button = makeNode<MenuItem>(picture, picture, std::move(action));
    button->setScale(0);
    button->setAnchor(kHanging);
    return button;
}

} // namespace

void PauseScreen::init() {
    addBackdrop(this);
    dimmer = addDimmer(this, 1);
    pauseBox = createSprite(this, "pause_BOx.png", windowCenter(), 2);
    titleLabel = addText(this, "Game Paused", 50, {500.98645, 528.8443}, 3);
    titleLabel->setColor({15, 0, 183});
    addButtons();
    touchListener->swallows = true;
    input().setEnabled(true);
}

void PauseScreen::addButtons() {
    playMenu = addButton(this, "pause_PLay.png", {507.00946, 277.17603}, 4, [this] { fun_PlayAction(); });
    playButton = buttonOf(playMenu);
    playButton->setAnchor(kStanding);

    replayMenu = addButton(this, "Setting_Replay-Button.png", {344.2772, 299.13992}, 4, [this] { fun_RePlayAction(); });
    replayButton = buttonOf(replayMenu);
    replayButton->setAnchor(kHanging);

    homeMenu = addButton(this, "Level.png", {650.773, 299.13992}, 4, [this] { fun_HomeAction(); });
    homeButton = buttonOf(homeMenu);
    homeButton->setAnchor(kHanging);

    shareButton = makeSpareButton("Setting_Share-Button.png", [this](MenuItem&) { fun_ShareAction(); });
    soundButton = makeSpareButton("Setting_Sound_On.png", [this](MenuItem&) { fun_SoundAction(); });
}

/// However the screen is left, no later game may find itself paused.
void PauseScreen::onExit() {
    Game_pause = 0;
}

// ---- The presses

void PauseScreen::press(MenuItem* button) {
    acknowledge(button);
    // The departure can be 0.3 s away, and with the menus off a second press in that time cannot
    // schedule another.
    fun_Disable_Buttond();
    Game_pause = 0;
}

void PauseScreen::fun_Disable_Buttond() {
    DisableTouch();
    for (Menu* menu : {playMenu, replayMenu, homeMenu}) menu->setEnabled(false);
}

void PauseScreen::fun_PlayAction() {
    press(playButton);
    ishintaction = false;
    scheduleOnce(&PauseScreen::fun_play, 0.3);
}

void PauseScreen::fun_RePlayAction() {
    press(replayButton);
    scheduleOnce(&PauseScreen::fun_Replay, 0.3);
}

void PauseScreen::fun_HomeAction() {
    press(homeButton);
    // Even without a delay, the scheduler makes the change of scene and not the button's own
    // callback.
    scheduleOnce(&PauseScreen::fun_home, 0);
}

void PauseScreen::fun_ShareAction() {
    acknowledge(shareButton.get());
}

void PauseScreen::fun_SoundAction() {
    dip(soundButton.get(), Vec2(0.8));
}

// ---- Where they lead

void PauseScreen::fun_play() {
    goBackTo(SceneId::FrogFun);
}

void PauseScreen::fun_Replay() {
    temp_reple = 1;
    ishintaction = false;
    ishelpaction = true;
    // The replacement is a new FrogFun, so score, clock and course start from their initial
    // values, while the best score stays in the globals.
    replaceScene(SceneId::FrogFun);
}

void PauseScreen::fun_home() {
    returnToChapterMap();
    // mini_game ignores touches while this is true, and no game is open any more.
    minin_gmae_open = false;
    ishintaction = false;
    work_complet = 1;
}

} // namespace kelmorath::office
