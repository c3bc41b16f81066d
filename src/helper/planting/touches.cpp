#include "helper/planting/planting.h"

#include "helper/stagecraft.h"

namespace kelmorath::helper {

void Phase1_View1::Touch_Enable() {
    input().setEnabled(true);
    EnableTouch();
}

Action Phase1_View1::enablingTouch() {
    return call([this] { Touch_Enable(); });
}

bool Phase1_View1::onTouchesBegan(const Touch& /*touch*/) {
    wakeChild();
    if (isHit(boy) && !bubbleBlocked && !narrationActive) Thinking_Vocal();

    // One thing at a time: a second finger may come down, or the exit popup may have taken the last release.
    if (dragItem != Held::Nothing) return true;
    switch (workStep) {
    case Stage::Dig: dig(); break;
    case Stage::PickPot: pickPot(); break;
    case Stage::Cover: pickHeap(); break;
    case Stage::Water: pickCan(); break;
    case Stage::Watered: break;
    default: tendPlant();
    }
    return true;
}

void Phase1_View1::tendPlant() {
    switch (plantType) {
    case Lily: return tendLily();
    case Sunflower: return tendSunflower();
    case Orange: return tendOrange();
    }
}

void Phase1_View1::onTouchesMoved(const Touch& /*touch*/) {
    settingsPanel->setVisible(true);
    switch (dragItem) {
    case Held::Nothing: return;
    case Held::Pot: return dragPot();
    case Held::Heap: return dragHeap();
    case Held::Can: return dragCan();
    case Held::Sun: return dragSun();
    case Held::LilyFlower: return dragLily();
    case Held::Orange: return dragOrange();
    }
}

void Phase1_View1::onTouchesEnded(const Touch& /*touch*/) {
    settingsPanel->setVisible(true);
    idleSeconds = 0;
    schedule(&Phase1_View1::Sad_Expressopn, 1);
    switch (dragItem) {
    case Held::Nothing: return;
    case Held::Pot: releasePot(); break;
    case Held::Heap: releaseHeap(); break;
    case Held::Can: releaseCan(); break;
    case Held::Sun: releaseSun(); break;
    case Held::LilyFlower: releaseLily(); break;
    case Held::Orange: releaseOrange(); break;
    }
    letGo();
}

/// The finger lifted while the exit popup was up.
void Phase1_View1::onResume() {
    if (dragItem != Held::Nothing) onTouchesEnded({});
}

/// Takes hold of a thing, and marks where it should go.
void Phase1_View1::pickUp(Held item, int index, Vec2 destination) {
    dragItem = item;
    dragIndex = index;
    hintLayer->RoundHint(destination, 0.1);
    TapButtonSound();
}

void Phase1_View1::letGo() {
    dragItem = Held::Nothing;
    hintLayer->HideRoundHint();
}

// ---- The end

void Phase1_View1::celebrate(Seconds burstAfter) {
    particleLayer->ResetParticle(true, windowCenter(), burstAfter);
    scheduleOnce(&Phase1_View1::navigateToLevel, 12);
}

void Phase1_View1::navigateToLevel() {
    // Two of the endings hide the overlay, and after the orange's no touch can bring it back.
    settingsPanel->setVisible(true);
    ScaleInOutEffect(settingsPanel->homeButton);
}

} // namespace kelmorath::helper
