/*
 * Plays a walk along the shore on timers. init builds the scene from the back to the front and
 * sets two of them: the vocal starts after one second, the talk and the stroll after two. The talk
 * and the stroll then run side by side, and only the end of the talk brings on the celebration.
 */
#include "beach/beach_walk.h"

#include "toolkit/helpers.h"

namespace kelmorath::beach {
namespace {

const DialogueLine kLines[] = {
    {Speaker::Boy, {"This beach is so beautiful. I loved it.", 3.52, {{"This beach is so beautiful. I loved it.mp3"}}}},
    {Speaker::Dad,
     {"Yeah it is. It is the same beach I used to come in my childhood with my father.",
      5.9,
      {{"Yeah it is.mp3"}, {"It is the same beach I used to come in my childhood with my father.mp3", 1.49}}}},
    {Speaker::Boy, {"Oh that's great! ", 2.3, {{"Oh that's great!.mp3"}}}},
};

} // namespace

void BeachWalk::init() {
    hidePromotion();
    squeezeLongSide();
    overlay = add<SettingPanelBeachView>(100);
    addSeaside();

    fatherAndSon = createSkeletonAnimation(this, "MorningWalk", 1, {157.75, 117.44}, 1);
    fatherAndSon->setAnimation(1, "Idle", Loop::Yes);
    dialoguePanel = add<SpeechPanel>(3);

    input().setEnabled(true);
    scheduleOnce(&BeachWalk::StartView, 2.0);
    scheduleOnce(&SceneLayer::Start_Vocal, 1.0);
}

void BeachWalk::addSeaside() {
    createSprite(this, "BeachWalk_sky.png", {windowCenter().x, 578.68});
    addFogAndClouds(0);
    createSprite(this, "BeachWalk_bg.png", {windowCenter().x, 350.06});
    createSprite(this, "BeachWalk_water.png", {459.09, 411.95});
    fish_movement();
    boat_movement();
}

void BeachWalk::StartView() {
    // The sequence keeps the order: the panel is hidden and the particles start once the last line
    // is over, and the home button gets its effect a second after that.
    run(sequence(dialoguePanel->speakInTurn(kLines), call([this] { celebrate(); }), delay(1.0),
                 call([this] { ScaleInOutEffect(overlay->homeButton); })));

    fatherAndSon->setAnimation(1, "Walk_step_1");
    // Queued behind the single first step on the same track, so the looping stride takes over from
    // it.
    fatherAndSon->addAnimation(1, "Walk_step_2", Loop::Yes);
    fatherAndSon->run(moveBy(25, {1500, 0}));
}

void BeachWalk::Start_Vocal() {
    audio().playEffect("");
}

void BeachWalk::celebrate() {
    dialoguePanel->setVisible(false);
    add<ParticleSetup>(10)->ResetParticle(true, {0, 0}, 0.5);
}

} // namespace kelmorath::beach
