/*
 * Runs a sorting game in which three coins and three notes are dragged from the counter into
 * compartments of the drawer. Create_Move() picks the money at random, onPress() finds the touched
 * piece, and pickUp() hands it to the shared carrying code, which ends in putAway() or sendBack().
 * A sprite's opacity is the piece's state: kReady is unsorted, kUsed is put away. CheckViewDone()
 * reads it after a piece has settled and leaves the scene once no piece is kReady.
 */
#include "movie/cash_counter.h"

#include "engine/scene/director.h"
#include "toolkit/helpers.h"

#include <algorithm>

namespace kelmorath::movie {
namespace {

constexpr Compartment kCoinCompartments[] = {
    {.value = 1, .dropPoint = {592, 229}, .settlesAt = {592, 209}, .hintPoint = {593, 229}},
    {.value = 2, .dropPoint = {412, 224}, .settlesAt = {412, 204}, .hintPoint = {425, 225}},
    {.value = 5, .dropPoint = {236, 232}, .settlesAt = {236, 212}, .hintPoint = {236, 230}},
};

constexpr Compartment kNoteCompartments[] = {
    {.value = 10, .dropPoint = {786, 431}, .settlesAt = {792, 448}},
    {.value = 20, .dropPoint = {591, 422}, .settlesAt = {600, 443}},
    {.value = 100, .dropPoint = {405, 422}, .settlesAt = {413, 448}},
    {.value = 500, .dropPoint = {217, 420}, .settlesAt = {224, 445}},
};

// One coin and one note lie at each place, so the three rows make six pieces.
constexpr struct {
    Vec2 coin, note;
} kPlaces[] = {{{172, 579}, {377, 609}}, {{271, 659}, {564, 639}}, {{699, 609}, {855, 609}}};

constexpr const char* kPraise[] = {"great job.mp3", "brilliant.mp3", "good job.mp3", "intelligent.mp3",
                                   "great work.mp3"};

// A piece lies above the counter top at 6, above the other pieces at 20 while in the hand, and
// behind the counter top picture at 2 once it has settled.
enum Depth { kInDrawer = 2, kCounterTop = 5, kOnCounter = 6, kInHand = 20 };

} // namespace

std::shared_ptr<Scene> CashCounter::createScene1(bool isFirstVisit) {
    return Scene::showing<CashCounter>(isFirstVisit);
}

void CashCounter::open(SceneLayer& from, bool isFirstVisit) {
    // Without a claim on the change nothing happens, and the scene stays.
    if (const auto change = director().claimChange(*from.scene())) {
        change->replace(createScene1(isFirstVisit), blackFade());
    }
}

void CashCounter::init() {
    buildFrame();
    particleLayer = add<ParticleSetup>(50);
    hintLayer = add<HintAnimation>(50);
    background = createBackground(this, "CC_Bg_1.png");
    createSprite(this, "CC_Bg_2.png", {windowCenter().x, windowSize().y}, kCounterTop)->setAnchor({0.5, 1});
    Create_Drawer();
    Create_Move();

    input().setEnabled(true);
    scheduleOnce(&CashCounter::Start_Vocal, 1.0);
    scheduleOnce(&CashCounter::Show_StartingHint, 1.0);
    startIdleReminder();
}

/// A stocked drawer that stays out of sight: the one that the child sees is part of the background.
void CashCounter::Create_Drawer() {
    constexpr int kCoinsOfEachValue = 5;

    auto* drawer = add<Layer>(kInDrawer);
    drawer->setPosition(kParked);
    createSprite(drawer, "CC_Drawer.png", {385, 269});
    createSprite(drawer, "CC_DrawerTop.png", {384, 368});
    // settlesAt serves twice: within this parked layer and, for the pieces that the child sorts,
    // within the scene.
    for (const Compartment& coins : kCoinCompartments) {
        for (int i = 0; i < kCoinsOfEachValue; ++i) {
            createSprite(drawer, getFormatedString("CC_Coin_%d.png", coins.value), coins.settlesAt);
        }
    }
    for (const Compartment& notes : kNoteCompartments) {
        createSprite(drawer, getFormatedString("CC_noteBunch_%d.png", notes.value), notes.settlesAt);
    }
}

void CashCounter::Create_Move() {
    for (const auto& place : kPlaces) {
        const Compartment& coins = randomOf(kCoinCompartments);
        Sprite* coin = createSprite(this, getFormatedString("CC_Coin_%d_Big.png", coins.value), place.coin, kOnCounter);
        coin->setAnchor({0.5, 0});
        // The coin goes in before its note: Show_StartingHint() takes the front piece, and only
        // the coins' compartments set a hintPoint. Two places may draw the same value.
        pieces.push_back({.sprite = coin, .compartment = &coins, .isNote = false});

        const Compartment& notes = randomOf(kNoteCompartments);
        Sprite* note = createSprite(this, getFormatedString("CC_note_%d.png", notes.value), place.note, kOnCounter);
        note->setRotation(randomBetween(-10, 10));
        pieces.push_back({.sprite = note, .compartment = &notes, .isNote = true});
    }
}

void CashCounter::Start_Vocal() {
    audio().playEffect("Put all the money into their right categories.mp3");
}

void CashCounter::Show_StartingHint() {
    const Piece& coin = pieces.front();
    hintDrag(1.0, coin.sprite->position() + Vec2(-20, 30), coin.compartment->hintPoint);
}

void CashCounter::onPress() {
    for (const Piece& piece : pieces) {
        if (isHit(piece.sprite) && !piece.sprite->isBusy() && piece.sprite->opacity() == kReady) return pickUp(piece);
    }
}

void CashCounter::pickUp(const Piece& piece) {
    TapButtonSound();
    hintLayer->HideHint();
    // The callbacks refer to an element of pieces, so the vector must not change during a carry.
    // home is copied here, before the piece jumps to the finger; any later it would be the
    // finger's place.
    carry({.item = piece.sprite,
           .target = {.point = piece.compartment->dropPoint, .reach = 3},
           .onDrop = [this, &piece] { putAway(piece); },
           .onMiss = [this, &piece, home = piece.sprite->position()] { sendBack(piece.sprite, home); }});
    piece.sprite->setZ(kInHand);
    piece.sprite->setPosition(touchPoint);
}

void CashCounter::putAway(const Piece& piece) {
    audio().playEffect(piece.isNote ? "currency put in drawer.mp3" : "Coin Put in Drawer.mp3");
    Appreciation();
    particleLayer->ResetParticle(false, piece.compartment->dropPoint, 0.1);

    Action settle = moveTo(0.2, piece.compartment->settlesAt);
    if (piece.isNote) settle = sequence(std::move(settle), rotateTo(0.1, 0));
    // Marked before it settles, so that it can't be picked up again and already counts as sorted.
    piece.sprite->setOpacity(kUsed);
    piece.sprite->run(
        sequence(std::move(settle), LocalZOrderAction::create(kInDrawer), call([this] { CheckViewDone(); })));
}

void CashCounter::sendBack(Sprite* piece, Vec2 home) {
    // Touch stays off for the 0.3 seconds of the way home, and the piece keeps its depth above the
    // others until it lands.
    DisableTouch();
    piece->run(sequence(easeBackIn(moveTo(0.3, home)), LocalZOrderAction::create(kOnCounter),
                        call([this] { EnableTouch(); })));
}

/// For every other piece or so. The background's wait keeps two words of praise apart.
void CashCounter::Appreciation() {
    if (randomBelow(2) == 0 || background->isBusy()) return;
    background->run(delay(3.0));
    PlayVocal(randomOf(kPraise));
}

void CashCounter::CheckViewDone() {
    const auto isUnsorted = [](const Piece& piece) { return piece.sprite->opacity() == kReady; };
    // Two pieces can settle at once, and both then get here with nothing left to sort. The
    // background's kUsed lets only the first of them change the scene.
    if (std::ranges::any_of(pieces, isUnsorted) || background->opacity() == kUsed) return;
    background->setOpacity(kUsed);
    replaceScene(isFirstVisit ? SceneId::PopCornView : SceneId::MovieView, blackFade());
    logLine("View Done");
}

} // namespace kelmorath::movie
