/*
 * Shows the score and the best score as they stand in the shared globals when the layer is built,
 * then waits for Home or Replay. Either button goes through press and, 0.3 seconds later, resets
 * the flags that the game shares before changing the scene.
 */
#include "minigames/office/complete_screen.h"

#include "minigames/office/globals.h"
#include "minigames/office/widgets.h"
#include "toolkit/helpers.h"

namespace kelmorath::office {

void CompleteScreen::init() {
    addDimmer(this, 1);
    createSprite(this, "Lc_Levl_Background.png", windowCenter(), 2)->setScale(0.9);
    addText(this, "Level Completed !", 60, {521.9848, 559.7933}, 3);
    homeMenu = addButton(this, "Level.png", {338.287, 215.36}, 4, [this] { fun_MenuAction(); });
    replayMenu = addButton(this, "Setting_Replay-Button.png", {645.7812, 215.36}, 4, [this] { fun_RePlayAction(); });

    scoreBar = addCheeseBar(this, {357.2558, 451.8886}, 10);
    scoreBar->setPercent(MinigameProgress);
    addText(this, "Your Score", 35, {353.2624, 394.9822}, 3);
    addText(this, std::to_string(Current_Level_Score), 50, {354.2607, 325.0972}, 3);

    bestBar = addCheeseBar(this, {655.7648, 449.8919}, 10);
    bestBar->setPercent(Progress_BestScore);
    addText(this, "Best Score", 35, {645.7812, 394.9822}, 3);
    addText(this, std::to_string(Current_Level_BestScore), 50, {638.7927, 329.0906}, 3);

    touchListener->swallows = true;
    input().setEnabled(true);
}

void CompleteScreen::press(Menu* menu) {
    acknowledge(buttonOf(menu));
    // Both buttons go dead whichever was tapped, so a second tap during the delay cannot schedule
    // another scene change.
    homeMenu->setEnabled(false);
    replayMenu->setEnabled(false);
}

void CompleteScreen::fun_MenuAction() {
    press(homeMenu);
    scheduleOnce(&CompleteScreen::fun_Menu, 0.3);
}

void CompleteScreen::fun_RePlayAction() {
    press(replayMenu);
    scheduleOnce(&CompleteScreen::fun_replay, 0.3);
}

void CompleteScreen::fun_Menu() {
    textures().clear();
    minin_gmae_open = false;
    work_complet = 1;
    isCompletedLevel = false;
    returnToChapterMap();
}

void CompleteScreen::fun_replay() {
    isCompletedLevel = false;
    // Home sets this to 1 instead. Replay also leaves minin_gmae_open and the texture cache alone,
    // as it goes straight back into the game.
    work_complet = 0;
    replaceScene(SceneId::FrogFun);
}

} // namespace kelmorath::office
