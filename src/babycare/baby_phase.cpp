/*
 * Gives the baby care phases their common start and helpers. init publishes the phase's number,
 * view and overlay through globals, and has to run before startClock, which uses the overlay.
 * Spoken lines share one flag, voiceBusy: praise checks it, holdVoice sets it, and a scheduled
 * resetSound clears it.
 */
#include "babycare/baby_phase.h"

#include "navigation/globals.h"

namespace kelmorath::babycare {

void Routine::play(Skeleton* character) const {
    // Without this, the new animations would wait behind those already on the track.
    character->clearTrack(kTrack);
    queue(character);
}

void Routine::queue(Skeleton* character) const {
    for (const char* animation : once) character->addAnimation(kTrack, animation);
    // The loop goes last; with none given, the routine ends on its last single animation.
    if (thenLoops) character->addAnimation(kTrack, thenLoops, Loop::Yes);
}

void BabyPhase::init() {
    WhichBabyBornActivity = identity_.number;
    Current_View = identity_.view;
    hidePromotion();
    squeezeWidth();
    scheduleOnce(&SceneLayer::EnableKeyBack, 1.0);

    overlay = add<CommonControl>(CommonControl::kZ);
    overlay->setTag(CommonControl::kTag);
    *identity_.overlayGlobal = overlay;
}

void BabyPhase::addLivingRoom() {
    const std::vector<std::string> flames{"Ph4_FireAnim_1.png", "Ph4_FireAnim_2.png", "Ph4_FireAnim_3.png"};
    createBackground(this, "View_4_background-ipad.png");
    createSprite(this, flames.front(), {918, 392})->run(repeatForever(animateFrames(flames, 0.2)));
}

Skeleton* BabyPhase::addCharacter(const char* name, Vec2 position, float scale, const char* idle) {
    Skeleton* character = createSkeletonAnimation(this, name, scale, position, 0);
    character->setAnimation(kTrack, idle, Loop::Yes);
    return character;
}

void BabyPhase::addShadows(Skeleton* character, float y, int count) {
    // All the copies lie on one point, behind the character.
    for (int i = 0; i < count; ++i) createSprite(character, kShadowPicture, {0, y}, -1);
}

void BabyPhase::startClock(float timerValue) {
    overlay->setTimerValue(timerValue);
    overlay->startTimer();
}

void BabyPhase::playInstructionVocal(const char* clip, Seconds wait) {
    speakAfter(*this, wait, clip);
}

void BabyPhase::playLater(Seconds wait, const char* clip, Seconds duration) {
    run(sequence(delay(wait), SoundAction::create(clip, duration)));
}

void BabyPhase::holdVoice(Seconds duration) {
    voiceBusy = true;
    scheduleOnce(&BabyPhase::resetSound, duration);
}

void BabyPhase::praise(const std::string& clip, Seconds duration, Loop loop) {
    // Praise is dropped, not saved for later: after a 3 second line at 0, one asked for at 2 is
    // never heard.
    if (voiceBusy) return;
    audio().playEffect(clip, loop);
    holdVoice(duration);
}

} // namespace kelmorath::babycare
