/*
 * Lets the child choose one spout and pours from it into a vessel that a derived scene supplies.
 * The first tap on a spout stores its number and brings in the tray and the vessels; later touches
 * go to the derived scene, for which pourInto() does the rest. The stored number finds both the
 * sprite and its row in the model, so the two lists must keep the same order.
 */
#include "movie/pouring_machine.h"

#include "movie/snacks.h"
#include "toolkit/helpers.h"

namespace kelmorath::movie {

void PouringMachine::buildMachine() {
    buildFrame();
    particleLayer = add<ParticleSetup>(100);
    lowerBy(100, createBackground(this, "PCM_BG.png"));
    createSprite(this, model_.picture, model_.position + model_.machineOffset);
    for (int number = 1; const Spout& spout : model_.spouts) {
        const Vec2 position = spout.position + model_.machineOffset;
        spouts.push_back(createSprite(this, getFormatedString(model_.restingSpout, number++), position));
        spoutArrows.push_back(add<HintAnimation>(100));
        spoutArrows.back()->ShowArrowHint(position + Vec2(0, 80), 90, 0.3, HintAnimation::Down);
    }
    tray = createSprite(this, kTrayPicture, {model_.trayWaitsAt, 99});
    startIdleReminder();
}

void PouringMachine::onPress() {
    // The first spout carries the mark for all seven.
    const bool hasChosen = spouts.front()->opacity() == kUsed;
    if (hasChosen) return pressVessels();
    for (int i = 0; i < std::ssize(spouts); ++i) {
        if (isHit(spouts[i])) return choose(i + 1);
    }
}

void PouringMachine::choose(int number) {
    *model_.choice = number;
    // onPress() looks at the first spout alone, so that one is marked whichever was tapped: for
    // spout 3 the choice becomes 3 and the mark goes on spouts[0].
    spouts.front()->setOpacity(kUsed);
    audio().playEffect("Red arrow tap.mp3");
    TapEffect(chosenSpout());
    for (HintAnimation* arrow : spoutArrows) arrow->HideArrowHint();
    MoveToPositionEffect(tray, {512, 99}, 0.5);
    bringVessels();
}

void PouringMachine::slideIn(Node* vessel, float distance) {
    MoveToPositionEffect(vessel, vessel->position() - Vec2(distance, 0), 0.5);
}

void PouringMachine::pourInto(Node* vessel, Node* shadow) {
    // Only the height needs the machine's offset added, since the x comes from a sprite that was
    // placed with it.
    const Vec2 stand{chosenSpoutPosition().x, chosenRow().vesselHeight + model_.machineOffset.y};
    vessel->setOpacity(kUsed);
    vessel->run(parallel(scaleTo(kSettleTime, chosenRow().vesselScale), moveTo(kSettleTime, stand)));
    showOnceSettled(shadow);
    // The pour starts at 0.4 s, just after the vessel has settled at 0.35 s, and ends at 2.4 s;
    // the scene changes at 2.9 s. endPour() needs the particles that startPour() makes.
    run(sequence(delay(0.4), call([this] { startPour(); }), delay(kPourTime), call([this] { endPour(); }), delay(0.5),
                 call([this] { replaceScene(model_.next, model_.transition); })));
}

void PouringMachine::startPour() {
    const Spout& spout = chosenRow();
    const Vec2 source{chosenSpoutPosition().x + spout.streamShift, spout.streamHeight + model_.machineOffset.y};
    playInPlaceOf(TagSFX, model_.pourClip, Loop::Yes);
    chosenSpout()->setPicture(getFormatedString(model_.pouringSpout, *model_.choice));
    pourParticles = AddParticle(this, spout.stream, source, false, false, model_.streamZ);
    pourParticles->setScale(spout.streamScale);
    fillVessel();
}

void PouringMachine::endPour() {
    audio().stopEffect(TagSFX);
    pourParticles->stop();
    chosenSpout()->setPicture(getFormatedString(model_.restingSpout, *model_.choice));
}

} // namespace kelmorath::movie
