/*
 * Lets a father and son walk on the spot while the park slides past them, speaks four lines in
 * turn, then stops the park and moves the pair off instead. init() builds the scene and starts
 * StartView() after 2 s, which ends by calling walkOff().
 */
#include "story/morning_walk.h"

#include "toolkit/helpers.h"

namespace kelmorath::story {
namespace {

const DialogueLine kLines[] = {
    {Speaker::Dad,
     {"Son, the morning walk is very beneficial for us.",
      4.25,
      {{"Son, the morning walk is very beneficial for us.mp3"}}}},
    {Speaker::Boy,
     {"Yes daddy. I also started liking morning walk.", 4.28, {{"Yes daddy. I also started liking morning walk.mp3"}}}},
    {Speaker::Dad,
     {"This fresh air makes our immune system strong.", 3.52, {{"This fresh air makes our immune system strong.mp3"}}}},
    {Speaker::Boy, {"I love this fresh air.", 2.24, {{"I love this fresh air.mp3"}}}},
};

} // namespace

void MorningWalk::init() {
    hidePromotion();
    squeezeLongSide();
    overlay = add<SettingPanel4>(100);
    addBackdrop();
    walker = addFigure(this, {"MorningWalk", {157.75, 117.44}, "Idle"}, 1);
    scheduleOnce(&MorningWalk::StartView, 2.0);
    storyPanel = add<SpeechPanel>(3);
    input().setEnabled(true);
    scheduleOnce(&SceneLayer::Start_Vocal, 1.0);
}

void MorningWalk::addBackdrop() {
    scrollLayer = add<Layer>(1);
    scrollLayer->setX(-sideOffset);
    // The copies start one window width apart, at 0, 1000 and 2000 for a window 1000 wide, and the
    // scroll of two widths ends on the third.
    for (const float copy : {0.F, 1.F, 2.F}) {
        Sprite* park = createSprite(scrollLayer, "MorningWalk_bg.png", {copy * windowSize().x, windowCenter().y});
        park->setAnchor({0, 0.5});
        park->setFlippedX(copy == 1); // so that the edges meet
    }
}

void MorningWalk::StartView() {
    run(sequence(storyPanel->speakInTurn(kLines), call([this] { celebrate(); }), delay(1.5),
                 call([this] { walkOff(); })));

    perform(walker, {"Walk_step_1"}, "Walk_step_2");
    scrollLayer->run(moveBy(50, {-2 * windowSize().x, 0}));
}

void MorningWalk::walkOff() {
    // The walker is no child of the scrolling layer, so stopping it leaves the pair free to move
    // by themselves.
    scrollLayer->stopActions();
    walker->run(moveBy(15, {1500, 0}));
    pulseHomeButton();
}

} // namespace kelmorath::story
