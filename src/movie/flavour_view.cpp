/*
 * Sets up the popcorn scene on the shared pouring machine: a table of seven spouts, a model of
 * pictures and sounds, and a tub to drag under the chosen spout. The machine works through the
 * overridden steps: bringVessels() slides the tub in, pressVessels() lets it be carried, and
 * fillVessel() shows the flavour during the pour. After a miss the tub goes back and the hint
 * starts over.
 */
#include "movie/flavour_view.h"

#include "movie/choices.h"
#include "movie/snacks.h"
#include "toolkit/helpers.h"

namespace kelmorath::movie {
namespace {

// clang-format off
constexpr PouringMachine::Spout kDispensers[] = {
    // position  stream                       shift height scale  tub: height scale
    {{456, 804}, "Phs7_Corn_Popcorn.plist",   +1,   775,   1.6,        550,   0.63},
    {{143, 782}, "Phs7_Onion_Popcorn.plist",  +8,   775,   1.6,        575,   0.58},
    {{533, 798}, "Phs7_Butter_Popcorn.plist", -5,   775,   1.6,        545,   0.61},
    {{217, 798}, "Phs7_Onion_Popcorn.plist",  +1,   775,   1.6,        565,   0.60},
    {{379, 805}, "Phs7_Corn_Popcorn.plist",   +1,   775,   1.6,        550,   0.65},
    {{298, 801}, "Phs7_Chilly_Popcorn.plist", +1,   775,   1.6,        555,   0.62},
    {{607, 785}, "Phs7_Corn_Popcorn.plist",   -5,   775,   1.6,        575,   0.58},
};
// clang-format on

constexpr PouringMachine::Model kFlavourMachine{
    .choice = &SelectedFlavourPopCorn,
    .machineOffset = {115, -135},
    .picture = "PCM_Machine.png",
    .position = {390, 736},
    .spouts = kDispensers,
    .restingSpout = "popcorn_flavour_ON_%d.png", // these two pictures are named the wrong way round
    .pouringSpout = "popcorn_flavour_Off_%d.png",
    .pourClip = "salt tap.mp3",
    .streamZ = 100,
    .trayWaitsAt = 2000,
    .next = SceneId::PopCornJuiceView,
    .transition = blackFade(),
};

} // namespace

PopCornFlavourView::PopCornFlavourView() : PouringMachine(kFlavourMachine) {}

void PopCornFlavourView::init() {
    hintLayer = add<HintAnimation>(100);
    Create_PlayArea();
    scheduleOnce(&PopCornFlavourView::Start_Vocal, 0.8);
    Touch_Method(3.2);
}

void PopCornFlavourView::Create_PlayArea() {
    buildMachine();
    tub = createSprite(this, kTubPicture, {2012, 120});
    tub->setAnchor(kFoot);
    tub->setScale(0.75);
    // Both heaps lie at the same spot, the plain one added last so that it covers the flavoured
    // one. popcornPicture(1) only fills the place until fillVessel() sets the chosen flavour.
    flavouredPopcorn = addPopcorn(tub, popcornPicture(1), {120, 260}, 1.5);
    plainPopcorn = addPopcorn(tub, "PCF_Flavor_Machine_Flavor_Popcorn_Default.png", {120, 260}, 1.5);
    addTubTop(tub);
    tubShadow = addShadow(tub, {4, 80}, 1.2);
}

void PopCornFlavourView::Start_Vocal() {
    PlayVocal("Add your favourite flavour.mp3");
}

void PopCornFlavourView::bringVessels() {
    slideIn(tub, 1500);
    hintTheWay(1.5);
}

void PopCornFlavourView::hintTheWay(Seconds wait) {
    // With the spout at {500, 800} the hint ends at {460, 570}, below it and a little to the left.
    hintDrag(wait, {480, 243}, chosenSpoutPosition() - Vec2(40, 230));
}

void PopCornFlavourView::pressVessels() {
    if (!isHit(tub) || tub->isBusy() || tub->opacity() != kReady) return;
    // home is copied before the carry moves the tub. The move back keeps the tub busy, so it can't
    // be caught on the way.
    const auto putBack = [this, home = tub->position()] {
        tub->run(moveTo(kSettleTime, home));
        showOnceSettled(tubShadow);
        hintTheWay(kSettleTime);
    };
    TapButtonSound();
    hintLayer->HideHint();
    tubShadow->setVisible(false);
    carry({.item = tub, .target = underSpout(), .onDrop = [this] { pourInto(tub, tubShadow); }, .onMiss = putBack});
}

void PopCornFlavourView::fillVessel() {
    flavouredPopcorn->setPicture(popcornPicture(SelectedFlavourPopCorn));
    plainPopcorn->run(fadeOut(kPourTime));
}

} // namespace kelmorath::movie
