/*
 * Sets up the juice scene on the shared pouring machine, with three glasses of which the child
 * fills one. addGlass() builds each from a row of kGlassSizes, bringVessels() slides them in, and
 * pressVessels() keeps the touched one in chosenCup, which standUnderTap() and fillVessel() then
 * work on. The juice itself stays in SelectedJuice for the later scenes.
 */
#include "movie/juice_view.h"

#include "movie/choices.h"
#include "toolkit/helpers.h"

#include <algorithm>

namespace kelmorath::movie {
namespace {

// clang-format off
constexpr PouringMachine::Spout kTaps[] = {
    // position  stream                       shift height scale  glass: height scale
    {{144, 782}, "Phs7_Straberry_Pour.plist", +10,  758,   1.60,         538,   0.67},
    {{221, 796}, "Phs7_Straberry_Pour.plist", +7,   773,   1.75,         538,   0.67},
    {{300, 802}, "Phs7_Grapes_Pour.plist",    +2,   777,   1.64,         538,   0.67},
    {{380, 807}, "Phs7_Grapes_Pour.plist",    0,    781,   1.77,         538,   0.67},
    {{457, 805}, "Phs7_Pineapple_Pour.plist", 0,    778,   1.58,         538,   0.67},
    {{533, 797}, "Phs7_Pineapple_Pour.plist", -6,   775,   1.58,         538,   0.67},
    {{607, 786}, "Phs7_Straberry_Pour.plist", -6,   765,   1.58,         538,   0.67},
};
// clang-format on

constexpr PouringMachine::Model kJuiceMachine{
    .choice = &SelectedJuice,
    .machineOffset = {115, -115},
    .picture = "PCJ_fruitsMachine.png",
    .position = {402, 711},
    .spouts = kTaps,
    .restingSpout = "Juice_off_%d.png",
    .pouringSpout = "Juice_On_%d.png",
    .pourClip = "Juice Pour.mp3",
    .streamZ = 50,
    .trayWaitsAt = 1900,
    .next = SceneId::billScreen,
    .transition = roundFade(),
};

// Row 0 goes with the pictures numbered 1, row 2 with those numbered 3.
constexpr struct {
    float shadowScale, shadowHeight;
    Vec2 juiceScale, juicePlace;
    float labelBelowTop;
} kGlassSizes[] = {
    {0.61, 40, {0.7, 0.85}, {63, 147}, 70},
    {0.71, 50, {0.85, 0.9}, {73, 180}, 90},
    {0.81, 60, {1.0, 0.95}, {80, 204}, 110},
};

} // namespace

PopCornJuiceView::PopCornJuiceView() : PouringMachine(kJuiceMachine) {}

void PopCornJuiceView::init() {
    // The choice outlasts an outing, so it goes back to the first juice before buildMachine() sets
    // the scene up.
    SelectedJuice = 1;
    Create_PlayArea();
    scheduleOnce(&PopCornJuiceView::Start_Vocal, 1.0);
}

void PopCornJuiceView::Create_PlayArea() {
    buildMachine();
    for (int size = 0; size < std::ssize(kGlassSizes); ++size) addGlass(size);
}

void PopCornJuiceView::addGlass(int size) {
    const auto picture = [size](const char* format) { return getFormatedString(format, size + 1); };
    const auto& layout = kGlassSizes[size];
    // This reference holds only until the next emplace_back(). chosenCup points into cups too, so
    // no glass may be added once one has been picked up.
    Glass& glass = cups.emplace_back();
    // The glasses wait 256 apart, at x 2051, 2307 and 2563.
    glass.body = createSprite(this, picture("PCJ_CupBottle_%d.png"), Vec2(2051 + 256 * size, 135), Cup::kOnTrayZ);
    glass.body->setAnchor(kFoot);
    glass.shadow = addShadow(glass.body, {0, layout.shadowHeight}, layout.shadowScale);
    glass.label = createSprite(glass.body, picture("PCV_PopCornPLateText_%d.png"),
                               {glass.body->width() / 2, glass.body->height() - layout.labelBelowTop}, 500);
    // size + 1 is only a first picture for juice that can't be seen yet; fillVessel() sets the one
    // for SelectedJuice before it fades in.
    glass.juice = addJuice(glass.body, size + 1, layout.juicePlace, layout.juiceScale);
    glass.juice->setOpacity(0);
    glass.top = addCentered(glass.body, picture("PCV_Glass_UpperPart_%d.png"), 63);
}

void PopCornJuiceView::Start_Vocal() {
    PlayVocal("Select the juice you want to buy.mp3");
}

void PopCornJuiceView::bringVessels() {
    for (const Glass& glass : cups) slideIn(glass.body, 1800);
    PlayVocal("Select the size of the cup.mp3", 1.6);
}

void PopCornJuiceView::pressVessels() {
    // Goes from the last glass added back to the first, so that the later one wins where two
    // overlap.
    const auto touched = std::find_if(cups.rbegin(), cups.rend(), [this](const Glass& glass) {
        return isHit(glass.body) && !glass.body->isBusy() && glass.body->opacity() == kReady;
    });
    if (touched == cups.rend()) return;
    chosenCup = &*touched;
    // chosenCup must be set by now: lift() runs at the pick-up, and what it returns is kept for a
    // miss.
    carry({.item = chosenCup->body,
           .target = underSpout(),
           .onDrop = [this] { standUnderTap(); },
           .onMiss = chosenCup->lift()});
}

void PopCornJuiceView::standUnderTap() {
    for (const Glass& glass : cups) {
        // This also locks the glasses, as pressVessels() takes only one at kReady.
        glass.body->setOpacity(kDimmed);
        glass.top->setOpacity(kDimmed);
        glass.shadow->setOpacity(&glass == chosenCup ? kUsed : 90);
    }
    pourInto(chosenCup->body, chosenCup->shadow);
}

void PopCornJuiceView::fillVessel() {
    chosenCup->juice->setPicture(juicePicture(SelectedJuice));
    chosenCup->juice->run(fadeIn(kPourTime));
}

} // namespace kelmorath::movie
