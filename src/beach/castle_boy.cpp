/*
 * Plays the boy's animations by mood. glance and rejoice store a mood and lead to Idal_Lookat or
 * Happy_Animation, which looks it up as a row of its table, plays that row and, when its length is
 * over, goes back to idling or on to the next joy. Both read the same boyMood and replace it as
 * they do, so a mood asked for serves once.
 */
#include "beach/castle_boy.h"

#include "toolkit/helpers.h"
#include "toolkit/skeleton_cache.h"

namespace kelmorath::beach {
namespace {

struct Glance {
    const char* animation;
    Seconds length = 2.0;
    bool giggles = false;
};
constexpr Glance kGlances[] = {
    {"Idle_EB"},           {"Idle_Looking_Left"}, {.animation = "Idle_Looking_Right", .length = 3.0, .giggles = true},
    {"Idle_Looking_Down"}, {"Idle_EB"},           {"Idle_Looking_Left"},
};

struct Joy {
    const char* animation;
    Loop loop;
    Seconds length;
    CastleBoy::Mood next = CastleBoy::kAnyMood; ///< without one he goes back to idling
};
// Asked for row 4, he starts clapping for 0.6 seconds, goes on to row 5 for 2.0 and to row 6 for
// 2.0, then idles: 4.6 seconds in all.
constexpr Joy kJoys[] = {
    {"happy", Loop::Yes, 2.0},
    {"Happy", Loop::No, 2.0},
    {"Happy_EB", Loop::No, 2.0},
    {"Clapping_Step_1", Loop::No, 0.6, CastleBoy::kClaps},
    {"Clapping_Step_2", Loop::Yes, 2.0, CastleBoy::kEndsClapping},
    {"Clapping_Step_3", Loop::No, 2.0},
};

} // namespace

CastleBoy::CastleBoy() : Skeleton(cachedSkeletonData("Boy_2.json", "Boy_2.atlas")) {}

void CastleBoy::init() {
    setAnimation(1, "idle", Loop::Yes);
    Idal_Animation();
    HideSlot(this, "Tool");
}

void CastleBoy::glance(Mood mood, Seconds wait) {
    boyMood = mood;
    scheduleOnce(&CastleBoy::Idal_Lookat, wait);
}

void CastleBoy::rejoice(Mood mood, Seconds wait) {
    boyMood = mood;
    wait > 0 ? scheduleOnce(&CastleBoy::Happy_Animation, wait) : Happy_Animation();
}

void CastleBoy::Idal_Animation() {
    play("Idle_EB", Loop::Yes);
}

void CastleBoy::Idal_Lookat() {
    const Glance& look = kGlances[moodOrAny() - 1];
    boyMood = kAnyMood;
    play(look.animation, Loop::No);
    after(look.length, [this] { Idal_Animation(); });
    // Has to follow play, which stops the running actions. The play that starts the idling
    // afterwards ends the giggling in the same way.
    if (look.giggles) run(repeatForever(SoundAction::create("Girl6_Random.mp3", 0.3), delay(0.1)));
}

void CastleBoy::Happy_Animation() {
    const Joy& joy = kJoys[moodOrAny() - 1];
    boyMood = joy.next;
    play(joy.animation, joy.loop);
    after(joy.length, [this, goesOn = joy.next != kAnyMood] { goesOn ? Happy_Animation() : Idal_Animation(); });
}

int CastleBoy::moodOrAny() const {
    // Chance picks from rows 1 to 5 only; row 6 has to be asked for by its mood.
    const int any = 1 + randomBelow(5);
    return boyMood == kAnyMood ? any : boyMood;
}

void CastleBoy::play(const char* animation, Loop loop) {
    stopActions();
    clearTrack(0);
    setAnimation(1, animation, loop);
}

} // namespace kelmorath::beach
