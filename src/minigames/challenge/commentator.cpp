/*
 * Plays clips through one voiceId, so that a new clip takes the place of the last, and counts idle
 * seconds until the reminders begin.
 */
#include "minigames/challenge/commentator.h"

#include "engine/random.h"
#include "toolkit/sounds.h"

namespace kelmorath {
namespace {

constexpr const char* kIdleClips[] = {"Hey come back where are you.mp3", "Hey come back.mp3", "Hey where are you.mp3"};
constexpr Seconds kLockTime = 3.0;
constexpr int kPatientTicks = 30;
constexpr Seconds kReminderInterval = 10.0;

} // namespace

void Commentator::say(const std::string& clip) {
    playInPlaceOf(voiceId, clip);
}

void Commentator::sayUnderLock(Clips clips) {
    // A clip asked for under the lock is dropped, not kept for later.
    if (voiceBusy) return;
    voiceBusy = true;
    scheduleOnce(&Commentator::Reset_Vocal, kLockTime);
    say(randomOf(clips));
}

void Commentator::stopWatching() {
    idleTicks = 0;
    unschedule(&Commentator::IdleTimer);
    unschedule(&Commentator::IdleVocal);
}

void Commentator::IdleTimer() {
    // Ticks that find 0 to 29 pass; the 31st finds 30 and swaps this timer for the reminders, the
    // first of which comes 10 s later.
    if (idleTicks++ < kPatientTicks) return;
    unschedule(&Commentator::IdleTimer);
    schedule(&Commentator::IdleVocal, kReminderInterval);
}

void Commentator::IdleVocal() {
    sayUnderLock(kIdleClips);
}

} // namespace kelmorath
