/*
 * Runs a tapping game in turns, driven by timers and touches. Random_Thinking shows the mood and
 * leads to display_Arrow, which lights up a turn with one or two lamps and enables touch. A tap is
 * classified when the finger goes down and acted on when it lifts; the last tap of a turn calls
 * endTurn, which disables touch and schedules the next turn. The count turnsDone selects the mood
 * and ends the chain at CommonControl::kDots.
 */
#include "babycare/moody_baby.h"

#include "toolkit/jelly_effects.h"

namespace kelmorath::babycare {
namespace {

constexpr Vec2 kButtonPlace{740, 382};
/// From the button's centre to each lamp of a pair.
constexpr Vec2 kLampSpread{20, 0};
constexpr const char* kLampOff = "view_21_!-off.png";
constexpr const char* kLampOn = "view_21_!-on.png";
constexpr int kLines = 6;

constexpr const char* kIdle = "p_18_28_mom_with_baby_play_idle";
const Routine kPat{.once = {"p_18_28_mom_with_baby_play", kIdle}};
const Routine kBlink{{"p_18_28_mom_with_baby_play_idle_iblink"}, kIdle};

constexpr const char* kLaughter = "P10_kid laughing.mp3";

// voice() calls this right after starting the same clip as the baby's own sound, so the two copies
// play over each other.
void laughTwiceAsLoud() {
    audio().playEffect(kLaughter);
    admire();
}

const std::vector<const char*> kPleas = {"P21_aw the baby is crying.mp3", "P21_please stop crying.mp3"};

// Indexed by moodStageAfter(turnsDone), so it needs four entries: 0 and 1 turns give the first, 2
// and 3 the second, 4 to 6 the third, and 7 or more the last.
const Mood kMoods[] = {
    {"Sobbing", kLooksTearful, "P10_kid sobbing.mp3"},
    {"Crying", kLooksTearful, "Ph2_kid crying.mp3", kPleas, console},
    {"Calm", kLooksCalm, "P10_kid calm.mp3", {"P10_this made the baby calm.mp3"}},
    {"Happy", kLooksHappy, kLaughter, {"P10_the baby is smilling now.mp3"}, laughTwiceAsLoud},
};

} // namespace

void Phase21::init() {
    BabyPhase::init();
    // Taps stay off until display_Arrow, which first runs 3.2 seconds from here: 1.7 to
    // Random_Thinking and 1.5 more.
    DisableTouch();
    overlay->addProgressBar();
    addLivingRoom();
    character = addCharacter("Mom-Level1-3-4-5-9", {519, 147}, 1, kIdle);
    addShadows(character, -80);
    cloud = add<MoodCloud>(0, MoodCloud::Style{.firstWord = "Sobbing", .babyLoop = Loop::No});
    addButton();
    hint = add<HintAnimation>(100);
    add<ParticleSetup>(3);

    startClock(15);
    scheduleOnce(&Phase21::FirstSound, 0.3);
    playInstructionVocal("Tap the button to pat on baby.mp3");
    scheduleOnce(&Phase21::Random_Thinking, 1.7);
    hint->ShowTapHintHand({726, 390}, 0, 2.0);
    // The interval is drawn once, here, and not anew for each blink.
    schedule(&Phase21::idealAni, 4 + randomBelow(3));
}

void Phase21::addButton() {
    ring = createSprite(this, "View_8_round-1.png", kButtonPlace);
    button = createSprite(this, "View_8_round-up.png", kButtonPlace);
    pulseButton();
    firstLamp = createSprite(this, kLampOff, kButtonPlace);
    secondLamp = createHidden(this, kLampOff, kButtonPlace + kLampSpread);
    for (int line = 1; line <= kLines; ++line) {
        lines.push_back(createHidden(this, getFormatedString("View_8_line-%d.png", line), kButtonPlace));
    }
    endMarker = createHidden(this, kTickPicture, kButtonPlace);
    JellyEffects::Indication_Circle(endMarker, 0.2, 0);
    mistakeCross = createHidden(this, kCrossPicture, kParked, 2);
}

void Phase21::FirstSound() {
    audio().stopAllEffects();
    audio().playEffect("ph21_let me pet the baby.mp3");
    voiceBusy = true;
    scheduleOnce(&Phase21::secondSound, 2.0);
}

void Phase21::secondSound() {
    audio().playEffect("ph21_tap on the yellow button .mp3");
    holdVoice(3.0);
}

void Phase21::idealAni() {
    kBlink.queue(character);
}

// ---- A turn

void Phase21::Random_Thinking() {
    // The timer may fire after the phase has ended, and no new turn may start then.
    if (overlay->hasEnded()) return;
    cloud->reveal(kMoods[moodStageAfter(turnsDone)]);
    scheduleOnce(&Phase21::cloudSound, 0.5);
    scheduleOnce(&Phase21::display_Arrow, 1.5);
}

void Phase21::cloudSound() {
    // The stage is worked out again, yet it matches the word shown by reveal(): touch is off in
    // between, so turnsDone cannot change.
    cloud->voice(kMoods[moodStageAfter(turnsDone)]);
    holdVoice(2.0);
}

void Phase21::display_Arrow() {
    if (overlay->hasEnded()) return;
    const bool twoLamps = randomBelow(2) == 1;
    for (Sprite* lamp : {firstLamp, secondLamp}) lamp->setPicture(kLampOff);
    firstLamp->setPosition(twoLamps ? kButtonPlace - kLampSpread : kButtonPlace);
    secondLamp->setPosition(twoLamps ? kButtonPlace + kLampSpread : kParked);
    // This visibility is also what tells onTouchesBegan that the turn takes two taps.
    secondLamp->setVisible(twoLamps);
    pulseButton();
    EnableTouch();
}

void Phase21::pulseButton() {
    for (Sprite* sprite : {ring, button}) {
        // Stops the earlier pulse first, so that repeated calls do not pile up effects on one
        // sprite.
        sprite->stopActions();
        JellyEffects::Indication_Circle(sprite, 0.2, 0);
    }
}

bool Phase21::onTouchesBegan(const Touch& /*touch*/) {
    wrongTouch = !isHit(button);
    if (wrongTouch) {
        // Forgets a first tap already made: in a turn with two lamps, a miss between the taps
        // means that the next hit counts as FirstLamp again.
        tap = Tap::None;
        return true;
    }
    ring->stopActions();
    button->stopActions();
    audio().playEffect("P21_kid taping.mp3");
    if (secondLamp->isVisible()) {
        tap = tap == Tap::None ? Tap::FirstLamp : Tap::SecondLamp;
    } else {
        tap = Tap::OnlyLamp;
    }
    return true;
}

void Phase21::onTouchesEnded(const Touch& /*touch*/) {
    const std::span all(lines);
    switch (tap) {
    case Tap::OnlyLamp:
        // Six lines appear at 0.2, 0.4 and so on up to 1.2 seconds, just before endTurn's actions
        // hide them at 1.4.
        pat(firstLamp, all, 0.2, 0.2);
        endTurn();
        break;
    // The turn stays open, and tap keeps the value FirstLamp so that the next hit becomes
    // SecondLamp.
    case Tap::FirstLamp: pat(firstLamp, all.first(kLines / 2), 0.2, 0.2); break;
    case Tap::SecondLamp:
        firstLamp->setPicture(kLampOn);
        pat(secondLamp, all.last(kLines / 2), 0.4, 0.1);
        endTurn();
        break;
    case Tap::None:
        if (wrongTouch) countWrongTouch();
        break;
    }
}

void Phase21::pat(Sprite* lamp, std::span<Sprite* const> linesToLight, Seconds firstAt, Seconds interval) {
    hint->HideHint();
    kPat.play(character);
    lamp->setPicture(kLampOn);
    for (Seconds wait = firstAt; Sprite * line : linesToLight) {
        line->run(sequence(delay(wait), show()));
        wait += interval;
    }
    random_Vocal();
}

// Closes a turn. Touch goes off at once, so extra taps cannot count while the lines and the tick
// play out. After turn 3 the mood stays and the lamps return in 2.0 seconds; after turn 2 it
// changes, and the cloud comes first, which makes it 3.5.
void Phase21::endTurn() {
    tap = Tap::None;
    ++turnsDone;
    DisableTouch();
    overlay->fillProgress();

    scheduleOnce(&Phase21::hide_all, 0.5);
    endMarker->run(sequence(delay(1.2), show(), delay(0.5), hide()));
    for (Sprite* line : lines) line->run(sequence(delay(1.4), hide()));
    if (turnsDone == CommonControl::kDots) {
        for (Sprite* control : {button, ring, firstLamp, secondLamp}) control->run(sequence(delay(1.8), hide()));
    } else {
        scheduleOnce(changesMood(turnsDone) ? &Phase21::Random_Thinking : &Phase21::display_Arrow, 2.0);
    }
}

void Phase21::hide_all() {
    cloud->dismiss();
    endMarker->setVisible(false);
}

void Phase21::countWrongTouch() {
    wrongTouch = false;
    overlay->wrongAction();
    // Drops the timer of an earlier miss, which would otherwise hide the cross too soon.
    mistakeCross->stopActions();
    mistakeCross->setPosition(touchPoint);
    mistakeCross->setVisible(true);
    mistakeCross->run(sequence(delay(1.0), hide(), place(kParked)));
    for (Sprite* line : lines) {
        // Cancels lines that are still waiting to appear, or they would show up after the mistake.
        line->stopActions();
        line->setVisible(false);
    }
}

void Phase21::random_Vocal() {
    praise(randomOf(kPraise), 4.0);
}

} // namespace kelmorath::babycare
