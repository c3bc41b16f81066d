/*
 * Takes the child through digging, choosing a pot, covering the seed and watering. Each job ends
 * in an animation or timer that opens the next: Digging_Pit leads to Scale_Effect_Pot, sow to
 * GroundHole_Effect, dragHeap to WaterJugEffect, and water to the growth of the chosen plant.
 * Pots, heap and can share one pattern: a pick function tests the touch, a drag function follows
 * it and finishes the job when the piece meets its target, and a release function puts the piece
 * back.
 */
#include "helper/planting/planting.h"

#include "helper/stagecraft.h"

namespace kelmorath::helper {
namespace {

constexpr Vec2 kScoopStart{577, 261};
constexpr Vec2 kCanHome{229.575348, 194.420441};
/// The order in which the pots first draw attention to themselves.
constexpr Plant kPotRound[] = {Lily, Orange, Sunflower};

/// A spadeful flies from the pit to the heap.
Action scoop() {
    // Starts from wherever the scoop lies, so each repeat needs a move back to kScoopStart first,
    // made while it is hidden.
    return sequence(show(), parallel(rotateTo(0.2, 45), moveTo(0.2, {487, 321})), moveTo(0.2, {332, 262}), hide());
}

Action soilSound() {
    return SoundAction::create("P1_Lsoil put out side.mp3", 0.2);
}

bool meet(const Node* one, const Node* other) {
    return one->boundingBox().intersects(other->boundingBox());
}

} // namespace

// ---- Digging

void Phase1_View1::dig() {
    // Touch returns 2 s after the tap, but the pit is done only at about 0.3 + 2.5 = 2.8 s. Until
    // then the flag turns further taps away.
    if (digging || !isHit(shovelSpot)) return;
    digging = true;
    input().setEnabled(false);
    DisableTouch();
    resetReminder();
    shovelStars->setVisible(false);
    TapSound();
    Thinking_Vocal_Stop();

    boy->run(moveBy(0.2, {-180, 0}));
    particleLayer->ResetParticle(false, boy->position(), 0);
    scheduleOnce(&Phase1_View1::Digging_Pit, 0.3);
    scheduleOnce(&Phase1_View1::Touch_Enable, 2.0);
}

void Phase1_View1::Digging_Pit() {
    Character_Digging_Pit();
    digSoundId = audio().playEffect("P1_Ldig in land.mp3");

    sandScoop->setVisible(false);
    sandScoop->setPosition(kScoopStart);
    sandScoop->run(sequence(delay(1.3), scoop(),                            //
                            moveTo(0.01, kScoopStart), delay(0.4), scoop(), //
                            moveTo(0.01, kScoopStart), delay(0.2), scoop()));
    soilHeap->run(sequence(delay(1.4), soilSound(), show(),                                                         //
                           delay(0.6), soilSound(), ImageChangeAction::create("Phase1_View1ground_hole2.png", 0.5), //
                           soilSound(), delay(0.6), ImageChangeAction::create("Phase1_View1ground_hole3.png", 0.5)));
    // This sequence decides when the digging ends: after 1.3 + 0.6 + 0.6 = 2.5 s of delays,
    // Scale_Effect_Pot opens the next stage.
    pit->run(sequence(delay(1.3), show(),                                             //
                      delay(0.6), ImageChangeAction::create("Phase1_View1hole2.png"), //
                      delay(0.6), ImageChangeAction::create("Phase1_View1hole3.png"), //
                      call([this] { Scale_Effect_Pot(); })));
}

void Phase1_View1::Character_Digging_Pit() {
    stopMoods();
    // While this is pending startMoods does nothing, which keeps the timed blinks out of the
    // digging for 8 s.
    scheduleOnce(&Phase1_View1::resumeMoods, 8);
    playThenLoop(boy, "Random_Tool", "Random_Tool");
}

// ---- Choosing a plant

void Phase1_View1::Scale_Effect_Pot() {
    workStep = Stage::PickPot;
    audio().stopEffect(digSoundId);
    narrate(2, 0.5);
    bubbleBlocked = true;
    scheduleOnce(&Phase1_View1::Touch_Enable, 0.5);
    boy->run(sequence(delay(0.2), moveBy(0.2, {180 + I5_Width, 0})));

    pots[Lily]->run(sequence(delay(0.4), pulse(0.2, 1.1)));
    pots[Orange]->run(sequence(delay(0.8), pulse(0.2, 1.1)));
    pots[Sunflower]->run(sequence(delay(1.2), pulse(0.2, 1.1), call([this] { Random_Scale(); })));
}

/// One pot after another pulses, until one is touched.
void Phase1_View1::Random_Scale() {
    pots[randomOf(kPotRound)]->run(sequence(pulse(0.2, 1.1), call([this] { Random_Scale(); })));
}

void Phase1_View1::pickPot() {
    for (const Plant plant : {Lily, Sunflower, Orange}) {
        if (!isHit(pots[plant])) continue;
        // A pot taken from the top slot leaves that slot free already, so no other pot needs to
        // move. Heights are compared exactly, so the pots must rest on the slotY values.
        potShifted = pots[plant]->y() == slotY[0];
        // Any of the pots may be running the pulse that calls Random_Scale next, so stopping them
        // all breaks the chain.
        for (Sprite* pot : pots) pot->stopActions();
        return pickUp(Held::Pot, plant, potTarget->position());
    }
}

void Phase1_View1::dragPot() {
    // Must come before the pot is moved, since it compares the others with the slot where the held
    // pot still stands.
    Pot_Moving();
    Sprite* pot = pots[dragIndex];
    pot->setZ(10);
    pot->setRotation(90);
    pot->setPosition(touchPoint + Vec2(0, 20));
    if (meet(pot, potTarget)) sow();
}

/// The pots above the held one move down a slot, so that it can come back to the top.
void Phase1_View1::Pot_Moving() {
    if (potShifted) return;
    potShifted = true;
    // With the bottom pot (436) held, the pot at 656 goes to 546 and the one at 546 to 436. With
    // the middle pot held, only the top one moves.
    for (Sprite* pot : pots) {
        for (const int slot : {0, 1}) {
            if (pot->y() != slotY[slot] || pot->y() <= pots[dragIndex]->y()) continue;
            pot->setZ(4 - slot);
            pot->run(moveTo(0.1, {slotX, slotY[slot + 1]}));
        }
    }
}

void Phase1_View1::releasePot() {
    Sprite* pot = pots[dragIndex];
    // Without a drag, a pot from a lower slot has not left its place and stays there.
    if (potShifted) {
        pot->setZ(5);
        pot->setPosition({slotX, slotY[0]});
    }
    pot->setRotation(0);
    potShifted = false;
}

void Phase1_View1::sow() {
    const Vec2 pitBottom = potTarget->position() - Vec2(0, 100);
    workStep = Stage::Cover;
    plantType = static_cast<Plant>(dragIndex);
    letGo();
    resetReminder();
    DisableTouch();

    seed->setZ(16);
    seed->setPosition(potTarget->position());
    seed->run(sequence(moveTo(0.3, pitBottom), call([this] { Seed_Effect(); })));
    particleLayer->ResetParticle(false, pitBottom, 0.3);

    Sprite* pot = pots[plantType];
    pot->setPosition({432.192474, 323.322906});
    // The pot needs 0.4 + 0.2 + 0.3 = 0.9 s to leave past the left edge, so it is gone when touch
    // and the heap's cue come at 1.0 s.
    pot->run(sequence(parallel(rotateTo(0.4, 0), moveTo(0.4, {220.4981, 294.362183})), delay(0.2),
                      moveTo(0.3, {-220.4981, 294.362183})));
    scheduleOnce(&Phase1_View1::Touch_Enable, 1.0);
    scheduleOnce(&Phase1_View1::GroundHole_Effect, 1.0);
}

void Phase1_View1::Seed_Effect() {
    audio().playEffect("P1_Lseed put in dig.mp3");
    seed->run(sequence(repeat(2, pulse(0.2, 1.05)), delay(3)));
}

// ---- Covering the seed

void Phase1_View1::GroundHole_Effect() {
    narrate(3, 0.1);
    soilHeap->run(repeatForever(pulse(0.5, 1.05)));
}

void Phase1_View1::pickHeap() {
    if (!isHit(soilHeap)) return;
    soilHeap->stopActions();
    pickUp(Held::Heap, 0, heapTarget->position());
}

void Phase1_View1::dragHeap() {
    constexpr Vec2 kInThePit{625.999146, 181.544952};

    // Only x follows the finger; the heap keeps its height.
    soilHeap->setX(touchPoint.x + 80);
    if (!meet(soilHeap, heapTarget)) return;
    letGo();
    resetReminder();
    DisableTouch();
    soilHeap->setZ(9);
    soilHeap->run(sequence(moveTo(0.5, kInThePit), fadeOut(0.5)));
    // The stage stays Cover until the pit has faded at 0.8 s, so touch is given back only after
    // WaterJugEffect has changed it.
    pit->run(sequence(delay(0.3), fadeOut(0.5), call([this] { WaterJugEffect(); }), enablingTouch()));
    particleLayer->ResetParticle(false, kInThePit, 0.3);
}

void Phase1_View1::releaseHeap() {
    soilHeap->setPosition(kHeapHome);
}

// ---- Watering

void Phase1_View1::WaterJugEffect() {
    workStep = Stage::Water;
    narrate(4, 0.5);
    wateringCan->setPosition({10.424652, kCanHome.y});
    wateringCan->run(moveTo(0.3, kCanHome));
    wateringCan->run(repeatForever(pulse(0.5, 1.05)));
}

void Phase1_View1::pickCan() {
    if (!isHit(wateringCan)) return;
    wateringCan->stopActions();
    pickUp(Held::Can, 0, canTarget->position());
}

void Phase1_View1::dragCan() {
    wateringCan->setZ(16);
    wateringCan->setRotation(30);
    wateringCan->setPosition(touchPoint + Vec2(90, 5));
    waterParticles->setZ(16);
    waterParticles->setPosition(touchPoint + Vec2(175, -35));
    // This runs on each move of the touch, so the flag starts the looping sound just once per
    // drag.
    if (!pourPlaying) pourSoundId = audio().playEffect("P1_Lwater pour.mp3", Loop::Yes);
    pourPlaying = true;
    if (meet(wateringCan, canTarget)) water();
}

void Phase1_View1::water() {
    /// By `Plant`.
    constexpr std::array kGrowths{&Phase1_View1::Pinkflower_Tree, &Phase1_View1::Sunflower_Tree,
                                  &Phase1_View1::Orange_Tree};
    workStep = Stage::Watered;
    letGo();
    resetReminder();
    DisableTouch();
    waterParticles->setPosition({601, 250});
    wateringCan->setPosition(canTarget->position());
    wateringCan->run(sequence(delay(1), parallel(rotateTo(0.2, 0), moveTo(0.2, kCanHome)), delay(0.3),
                              moveTo(0.2, {-kCanHome.x, kCanHome.y})));
    particleLayer->ResetParticle(false, seed->position(), 0.3);
    wetSoil->run(fadeIn(0.5));
    // The table is indexed by Plant, so its order has to follow the enum. Growth starts as the
    // can, after its 1 s over the pit, swings back.
    scheduleOnce(kGrowths[plantType], 1.0);
}

void Phase1_View1::releaseCan() {
    stopPourSound();
    wateringCan->setRotation(0);
    wateringCan->setPosition(kCanHome);
    waterParticles->setPosition(kParked);
}

void Phase1_View1::stopPourSound() {
    // Without this the next drag would pour in silence.
    pourPlaying = false;
    audio().stopEffect(pourSoundId);
}

} // namespace kelmorath::helper
