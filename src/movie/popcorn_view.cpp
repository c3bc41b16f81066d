/*
 * Runs the popcorn scene as a chain of timed steps that touches set off. A tap on the switch pops
 * the corn onto a pile; then the tray and the cups slide in, and a cup carried to the outlet is
 * filled before PopCornFlavourView takes over. startPopping() and standUnderOutlet() change at
 * once the opacity marks that onPress() reads, so a second tap can't start the same step again.
 * The parts, pieces, cups and tray share machineLayer, where their z values decide what covers
 * what.
 */
#include "movie/popcorn_view.h"

#include "toolkit/helpers.h"

#include <numeric>

namespace kelmorath::movie {
namespace {

/// The points of the machine, its pile and its cups are given without this.
constexpr Vec2 machineOffset{90, -30};

constexpr Vec2 kCrankPlace{318, 709};
constexpr Vec2 kOutlet{639, 730};
constexpr Vec2 kDropPoint{630, 551};
constexpr Vec2 kUnderOutlet{702, 497};
constexpr const char* kShutLid = "PCV_MachineParts_3.png";
constexpr const char* kPiecePicture = "PCV_Popcorn.png";

/// From one piece to the next, popping or falling.
constexpr Seconds kBeat = 0.2;
/// The switch's opacity once all the corn has popped.
constexpr int kSwitchedOff = 253;
/// More than the largest cup takes.
constexpr std::size_t kFillPieces = 50;

// clang-format off
constexpr Vec2 kPilePoints[] = {
    {222, 554}, {236, 597}, {273, 581}, {232, 535}, {292, 536}, {324, 540}, {356, 534}, {388, 539}, {418, 535},
    {448, 541}, {512, 536}, {545, 540}, {305, 566}, {338, 572}, {371, 565}, {404, 571}, {437, 567}, {470, 570},
    {503, 566}, {536, 574}, {262, 612}, {298, 600}, {524, 604}, {492, 598}, {330, 604}, {462, 603}, {479, 533},
    {364, 598}, {398, 604}, {430, 597}, {314, 628}, {346, 632}, {380, 636}, {412, 631}, {444, 634}, {474, 627},
    {284, 622}, {362, 618}, {426, 617}, {252, 568}, {502, 621}, {540, 610}, {228, 576}, {261, 547},
};

// One piece lands on each point, in this order, from low in the cup to its top: 13 here, 17 and 19
// below. The points fit a cup standing at kUnderOutlet, so both must change together.
constexpr Vec2 kSmallFill[] = {
    {667, 595}, {684, 586}, {702, 588}, {719, 586}, {734, 594}, {676, 602}, {693, 600}, {711, 601}, {727, 604},
    {684, 611}, {718, 612}, {695, 615}, {707, 616},
};
constexpr Vec2 kMediumFill[] = {
    {655, 624}, {674, 614}, {694, 617}, {714, 614}, {733, 617}, {752, 623}, {665, 632}, {684, 630}, {704, 632},
    {724, 630}, {742, 633}, {676, 643}, {732, 644}, {694, 645}, {714, 644}, {696, 651}, {712, 652},
};
constexpr Vec2 kLargeFill[] = {
    {639, 671}, {660, 662}, {681, 665}, {701, 662}, {722, 665}, {743, 662}, {763, 670}, {651, 681}, {671, 679},
    {691, 682}, {712, 679}, {732, 682}, {752, 680}, {666, 693}, {737, 694}, {684, 696}, {720, 695}, {695, 700},
    {709, 701},
};
// clang-format on

constexpr struct {
    float labelBelowTop;
    std::span<const Vec2> fill;
} kCupSizes[] = {{120, kSmallFill}, {150, kMediumFill}, {170, kLargeFill}};

/// The first 40 pieces share out points 1 to 40, and the rest land on point 0.
std::vector<int> shufflePile() {
    constexpr int kShuffled = 40;
    std::vector<int> order(std::size(kPilePoints));
    std::iota(order.begin(), order.begin() + kShuffled, 1);
    // A Fisher-Yates shuffle of the first 40 entries: entry i changes places with one from 0 to i.
    // The last four of the 44 keep the 0 that the vector gave them.
    for (int i = kShuffled - 1; i > 0; --i) std::swap(order[i], order[randomBelow(i + 1)]);
    return order;
}

} // namespace

void PopCornView::init() {
    buildFrame();
    particleLayer = add<ParticleSetup>(100);
    CreatePopCornMachine();
    // Must follow CreatePopCornMachine(), which sets the background.
    lowerBy(165, background);
    scheduleOnce(&PopCornView::Start_Vocal, 0.8);
    Touch_Method(4.5);
    startIdleReminder();
}

void PopCornView::CreatePopCornMachine() {
    pileOrder = shufflePile();
    machineLayer = add<Layer>(5);
    dropHintLayer = machineLayer->add<HintAnimation>(20);
    dropHintLayer->roundIndicator->setColor(kYellow);
    hintLayer = machineLayer->add<HintAnimation>(100);
    hintLayer->ShowTapHintHand(Vec2(387, 490) + machineOffset, 0, 4.0);
    background = createBackground(machineLayer, "PCM_BG.png");
    addMachineParts();

    while (pilePieces.size() < std::size(kPilePoints)) {
        pilePieces.push_back(createSprite(machineLayer, kPiecePicture, {469, 671}));
    }
    for (int size = 0; size < std::ssize(kCupSizes); ++size) addCup(size);
    tray = createSprite(machineLayer, kTrayPicture, {2200, 99}, 20);
    // At z 45 these lie between a cup's body at 30 and its front at 60, so that they seem to drop
    // inside.
    while (fillPieces.size() < kFillPieces) {
        fillPieces.emplace_back(createSprite(machineLayer, kPiecePicture, kParked, 45))->setScale(0.75);
    }
}

void PopCornView::addMachineParts() {
    constexpr Vec2 kMiddle{386, 687};
    const auto part = [this](int number, Vec2 place, int z) {
        return createSprite(machineLayer, getFormatedString("PCV_MachineParts_%d.png", number), place + machineOffset,
                            z);
    };
    part(1, kMiddle, 0);
    crank = part(2, kCrankPlace, 0);
    lid = part(3, {388, 732}, 2);
    part(4, kMiddle, 10);
    part(5, kMiddle, 10);
    part(6, {609, 738}, 10);
    part(7, {610, 740}, 10)->setGlobalZ(100); // the outlet's front, over the pieces that leave it
    part(8, kMiddle, 10);
    powerSwitch = part(9, {392, 467}, 10);
}

void PopCornView::addCup(int size) {
    const auto picture = [size](const char* format) { return getFormatedString(format, size + 1); };
    Cup& cup = cups.emplace_back();
    // The cups wait 1800 to the right of their places on the tray: size 1 starts at 1976 + 256 +
    // 90 = 2322, and endPopping() brings it to 522.
    cup.body = createSprite(machineLayer, picture("PCV_Plate_%d.png"), Vec2(1976 + 256 * size, 235) + machineOffset,
                            Cup::kOnTrayZ);
    const float middle = cup.body->width() / 2;
    cup.shadow = createSprite(cup.body, "PCV_Plateshadow.png", {middle + 15, 25}, -1);
    cup.label = createSprite(cup.body, picture("PCV_PopCornPLateText_%d.png"),
                             {middle, cup.body->height() - kCupSizes[size].labelBelowTop});
    // Not a child of the body, since the pieces must be drawn between the two. It stays parked
    // until standUnderOutlet() puts it where the body stands; the same anchor and scale make them
    // fit.
    cup.top = createSprite(machineLayer, picture("PCV_PlateUperPart_%d.png"), kParked, 60);
    for (Sprite* sprite : {cup.body, cup.top}) {
        sprite->setAnchor(kFoot);
        sprite->setScale(0.85);
    }
}

void PopCornView::Start_Vocal() {
    PlayVocal("The movie is incomplete without popcorns. So let's make popcorns.mp3");
}

void PopCornView::onPress() {
    if (isHit(powerSwitch) && powerSwitch->opacity() == kReady) return startPopping();
    for (int size = 0; size < std::ssize(cups); ++size) {
        const Sprite* cup = cups[size].body;
        // A cup that is still sliding is passed over, because lift() would take the point it is
        // passing for its home.
        if (isHit(cup) && cup->opacity() == kReady && !cup->isBusy()) return pickUp(size);
    }
}

// ---- Popping

void PopCornView::startPopping() {
    audio().playEffect("popcorn machine on off.mp3");
    hintLayer->HideHint();
    TapEffect(powerSwitch);
    powerSwitch->setOpacity(kUsed);
    crank->run(repeatForever(delay(0.2), jumpBy(0.3, {0, 0}, 10, 1), delay(0.2)));
    lid->run(repeatForever(animateFrames({"machine_part_open.png", kShutLid, "machine_part_open_left.png"}, 0.2)));
    after(kBeat, [] { playInPlaceOf(TagSFX, "popcorn pop.mp3", Loop::Yes); });

    Seconds popsAt = 0;
    for (std::size_t i = 0; i < pilePieces.size(); ++i) {
        popsAt += kBeat;
        pilePieces[i]->run(sequence(delay(popsAt), jumpTo(0.5, kPilePoints[pileOrder[i]] + machineOffset, 80, 1)));
        // Runs alongside the jump. One beat after take-off, in mid-air, the piece comes in front
        // of the lid at z 2 but stays behind the parts at 10.
        pilePieces[i]->run(sequence(delay(popsAt + kBeat), LocalZOrderAction::create(3)));
    }
    // For 44 pieces popsAt ends at 44 * 0.2 = 8.8 s, when the last one takes off. It lands at 9.3
    // s, before the cups set out at 9.8 s.
    after(popsAt, [this] { endPopping(); });
}

void PopCornView::endPopping() {
    audio().stopEffect(TagSFX);
    // The endless actions can be cut off at any moment, the crank in mid-jump or the lid open, so
    // both are put back by hand.
    crank->stopActions();
    crank->setPosition(kCrankPlace + machineOffset);
    lid->stopActions();
    lid->setPicture(kShutLid);
    powerSwitch->setOpacity(kSwitchedOff);

    for (const Cup& cup : cups) cup.body->run(sequence(delay(1.0), easeBackOut(moveBy(0.8, {-1800, 0}))));
    tray->run(sequence(delay(1.0), easeBackOut(moveTo(0.8, {540, 99}))));
    PlayVocal("Select the size of the cup.mp3", 1.5);
    hintDrag(2.0, {270, 138}, {735, 579});
}

// ---- Filling a cup

void PopCornView::pickUp(int size) {
    // lift() runs here, while the closure is being made: the cup comes off the tray now, and
    // putBack only keeps the way home for a miss.
    const auto giveUp = [this, putBack = cups[size].lift()] {
        dropHintLayer->HideRoundHint();
        Touch_Method(0.4);
        putBack();
    };
    hintLayer->HideHint();
    dropHintLayer->RoundHint(Vec2(636, 513) + machineOffset, 0);
    carry({.item = cups[size].body,
           .target = {kDropPoint + machineOffset},
           .onDrop = [this, size] { standUnderOutlet(size); },
           .onMiss = giveUp});
}

void PopCornView::standUnderOutlet(int size) {
    const Cup& chosen = cups[size];
    dropHintLayer->HideRoundHint();
    for (const Cup& cup : cups) {
        cup.body->setOpacity(&cup == &chosen ? kUsed : kDimmed);
        cup.shadow->setOpacity(&cup == &chosen ? kUsed : 40);
    }
    // At 50, where lift() put it, the body would hide the falling pieces at 45, so it returns to
    // 30 on arrival.
    chosen.body->run(sequence(moveTo(0.3, kUnderOutlet + machineOffset), LocalZOrderAction::create(Cup::kOnTrayZ)));
    chosen.top->run(sequence(delay(0.3), place(kUnderOutlet + machineOffset)));
    showOnceSettled(chosen.shadow);
    after(kSettleTime, [] { playInPlaceOf(TagSFX, "pop corn take in bucket.mp3", Loop::Yes); });

    fillPoints = kCupSizes[size].fill;
    run(sequence(delay(1.0), repeat(fillPoints.size(), sequence(call([this] { PopCornEffect(); }), delay(kBeat)))));
}

/// One more piece falls into the cup, and one of those on top of the pile hops.
void PopCornView::PopCornEffect() {
    // With 44 pieces this picks an index from 27 to 37: a piece with a point of its own, never one
    // of the last four, which share point 0.
    pilePieces[pilePieces.size() - 17 + randomBelow(11)]->run(jumpBy(0.4, {0, 0}, 120, 1));
    fillPieces[fillCount]->setPosition(kOutlet + machineOffset);
    fillPieces[fillCount]->run(moveTo(kBeat, fillPoints[fillCount] + machineOffset));
    // True once, at the last piece but one: with 13 points that is the 12th call. The 13th piece
    // still falls 0.2 s later, well within the 1.5 s before the scene changes.
    if (++fillCount != fillPoints.size() - 1) return;

    audio().stopEffect(TagSFX);
    particleLayer->ResetParticle(false, Vec2(635, 597) + machineOffset, 0.3);
    after(1.5, [this] { replaceScene(SceneId::PopCornFlavourView, blackFade()); });
}

} // namespace kelmorath::movie
