/*
 * Shows one introduction as text and sound, then moves on to the scene its script names. Setup
 * looks the script up by the global number, starts the narration in whichever of two timing modes
 * the script uses, and schedules the scene change for after the last clip. A tap on the skip
 * button cancels all of that and schedules the same change sooner. Both routes end in ReplaceView,
 * which looks the script up again, so WhichIntroduction must keep its value while this screen is
 * up.
 */
#include "navigation/introduction_screen.h"

#include "navigation/globals.h"
#include "toolkit/helpers.h"

namespace kelmorath {

void IntroductionScreen::init() {
    hidePromotion();
    createBackground(this, "LS_Bg.png");
    Create_PlayArea();
    squeezeWidth();
}

void IntroductionScreen::Create_PlayArea() {
    const IntroductionScript* script = findIntroduction(WhichIntroduction);
    // A number outside 1..kIntroductionCount gives null: the panel then stays empty, nothing is
    // narrated, and ReplaceView changes no scene.
    if (script) narrate(*script);

    createSprite(this, "IntroPopup.png", windowCenter() + Vec2(0, 60));
    auto* text = add<Label>(0, script ? script->text : "", FontName{"Cleopatr_0.ttf"}, 40);
    text->setColor(kBlack);
    text->setPosition(windowCenter() + Vec2(0, 35));
    text->setBox({550, 314});
    text->setShrinkToFit(true);
    skipButton = createSprite(this, "SkipBTN.png", {windowCenter().x, 210});

    // Leaves 1.5 s after the narration has ended. The Sand Castle script lasts 9.2 s, so its scene
    // opens after 10.7 s unless the player skips.
    scheduleOnce(&IntroductionScreen::ReplaceView, (script ? script->totalDuration : 0) + 1.5);
}

void IntroductionScreen::narrate(const IntroductionScript& script) {
    if (script.timing == IntroductionScript::Timing::StartTimes) {
        // Here a clip's time is its start, counted from now, so each clip is scheduled on its own
        // and their order in the list does not matter.
        for (const NarrationClip& clip : script.clips) PlayVocal1(clip.file, clip.time);
        return;
    }
    // In the other mode a clip's time is its length, so the clips run one after another as a
    // single sequence. The leading second matches the 1.0 at which the first clip of each
    // StartTimes script begins.
    std::vector<Action> narration = actionList(delay(1.0));
    for (const NarrationClip& clip : script.clips) narration.push_back(SoundAction::create(clip.file, clip.time));
    run(sequence(std::move(narration)));
}

void IntroductionScreen::PlayVocal1(const std::string& clip, Seconds wait) {
    speakAfter(*this, wait, clip);
}

bool IntroductionScreen::onTouchesBegan(const Touch& /*touch*/) {
    if (!isHit(skipButton)) return true;
    // Narration may be waiting on the scheduler, running as an action of this node or already
    // sounding, so all three are stopped. This also drops the scene change that Create_PlayArea
    // scheduled, and it has to come before the new one is scheduled below, or it would cancel that
    // too.
    unscheduleAll();
    stopActions();
    audio().stopAllEffects();
    // Another tap on the button would reach unscheduleAll again and start the 0.4 s wait anew.
    DisableTouch();
    TapEffect(skipButton);
    TapSound();
    scheduleOnce(&IntroductionScreen::ReplaceView, 0.4);
    return true;
}

void IntroductionScreen::ReplaceView() {
    if (const IntroductionScript* script = findIntroduction(WhichIntroduction)) replaceScene(script->opens);
}

} // namespace kelmorath
