/*
 * Plays the idle animations of the boy and dad, and changes the boy's when nobody touches the
 * screen. startMoods and stopMoods switch two repeating timers, a blink and a random expression;
 * sadness replaces the second until wakeChild brings it back. A pending resumeMoods holds
 * startMoods off.
 */
#include "helper/planting/planting.h"

#include "helper/stagecraft.h"

namespace kelmorath::helper {
namespace {

constexpr int kSecondsUntilSad = 35;

} // namespace

/// Does nothing while the digging has put the moods off.
void Phase1_View1::startMoods() {
    if (isScheduled(&Phase1_View1::resumeMoods)) return;
    schedule(&Phase1_View1::Character_Normal_EyeBlink, 3);
    schedule(&Phase1_View1::Idle_Mode_Expression, 10);
}

void Phase1_View1::stopMoods() {
    unschedule(&Phase1_View1::Character_Normal_EyeBlink);
    unschedule(&Phase1_View1::Idle_Mode_Expression);
    // Cancels a pending resumption too, so Character_Digging_Pit has to call stopMoods before it
    // schedules resumeMoods.
    unschedule(&Phase1_View1::resumeMoods);
}

void Phase1_View1::resumeMoods() {
    Character_Normal_EyeBlink();
    Idle_Mode_Expression();
    startMoods();
}

/// Any touch ends his sadness.
void Phase1_View1::wakeChild() {
    idleSeconds = 0;
    unschedule(&Phase1_View1::Sad_Mode_Expressopn);
    unschedule(&Phase1_View1::Sad_Expressopn);
    boy->setAnimation(kTrack, "Idle", Loop::Yes);
    startMoods();
}

void Phase1_View1::queueThenIdle(const char* animation) {
    boy->addAnimation(kTrack, animation);
    boy->addAnimation(kTrack, "Idle", Loop::Yes);
}

void Phase1_View1::Character_Normal_EyeBlink() {
    for (Skeleton* figure : {boy, dad}) playThenLoop(figure, "Idle_EB", "Idle");
}

void Phase1_View1::Idle_Mode_Expression() {
    if (thinkingShown) {
        queueThenIdle(workStep > Stage::FirstTask ? "Idle_EB" : "Idle");
    } else if (randomBelow(6) < 5) {
        queueThenIdle("Idle_EB");
    }
}

/// Counts the seconds without a touch.
void Phase1_View1::Sad_Expressopn() {
    // Testing for exactly 35 starts the sadness once, although the count runs on.
    if (++idleSeconds != kSecondsUntilSad) return;
    unschedule(&Phase1_View1::Idle_Mode_Expression);
    Sad_Mode_Expressopn();
    schedule(&Phase1_View1::Sad_Mode_Expressopn, 10);
}

void Phase1_View1::Sad_Mode_Expressopn() {
    queueThenIdle("Idle_EB");
}

void Phase1_View1::particle_reset() {
    // Show_Label sets this scale to 1, so the particles are left alone while a subtitle is fully
    // shown.
    if (subtitleLayer->scale().x >= 1) return;
    for (ParticleSystem* particles : boyParticles) particles->restart();
}

} // namespace kelmorath::helper
