/*
 * Runs a checkout in two turns, first for the popcorn tub and then for the juice glass. In each
 * turn the conveyor brings the item, the scanner flashes, the printer pushes out a price tag and
 * the player drags it onto the item. The steps are chained by delays counted from the start of the
 * turn, so a changed duration means adjusting the delays after it. tagState decides whether the
 * tag can be picked up and moved, and isGlassTurn decides where it belongs and whether stickTag
 * leads to the second turn or to the cash counter.
 */
#include "movie/bill_screen.h"

#include "movie/cash_counter.h"
#include "movie/choices.h"
#include "movie/snacks.h"
#include "toolkit/helpers.h"

namespace kelmorath::movie {
namespace {

constexpr Vec2 kInPrinter{686, 566};
constexpr Vec2 kOutOfPrinter{686, 606};
constexpr Vec2 kOnTub{432.13, 540.74};
constexpr Vec2 kOnGlass{440.12, 529.76};
constexpr int kPrinterZ = 3;
constexpr int kAboveAll = 1410065408;

} // namespace

void billScreen::init() {
    hintLayer = add<HintAnimation>(kAboveAll);
    buildFrame();
    createBackground(this, "BS_bg.png");
    buildCounter();
    addGoods();
    addNavigation();
    bringTub();
    scheduleOnce(&billScreen::Start_Vocal, 1.0);
    scheduleOnce(&SceneLayer::EnabledKeyBack, 3.0);
}

void billScreen::buildCounter() {
    conveyor = createSprite(this, "BS_roll_1.png", {301, 466});
    createSprite(this, "BS_bill_machine.png", {512, 539}, kPrinterZ);
    priceTag = createSprite(this, "BS_bill.png", kInPrinter, kPrinterZ);
    // This part lies at z 4, over the tag at z 3, so the tag seems to come out from behind it as
    // it rises by 40 points.
    createSprite(this, "BS_machine_uperpart.png", {686, 548}, 4);
    createSprite(this, "BS_Scaner.png", {548, 586}, 4);
    scannerLight = createSprite(this, "BS_Scaner_light.png", {473, 566}, 5);
    scannerLight->setOpacity(0);

    priceLabel = createLabel(this, "", "Marker Felt.ttf", {677.73, 719.45}, 50);
    priceLabel->setAnchor({0, 1});
    priceLabel->setZ(kPrinterZ);
}

void billScreen::addGoods() {
    tub = createSprite(this, kTubPicture, kParked, 4);
    tub->setScale(0.75);
    // Popcorn, juice and glass front are children of their container, so they move and shrink with
    // it.
    addPopcorn(tub, popcornPicture(SelectedFlavourPopCorn), {110, 270}, 1.55);
    addTubTop(tub);

    glass = createSprite(this, "PCJ_CupBottle_3.png", kParked, 4);
    glass->setScale(0.75);
    glass->setVisible(false);
    addJuice(glass, SelectedJuice, {80, 204});
    createSprite(glass, "PCV_Glass_UpperPart_3.png", glass->size() / 2.F - Vec2(0, 3), 60);
}

void billScreen::Start_Vocal() {
    PlayVocal("Take the price tag and stick to the box.mp3");
}

// ---- The two turns

void billScreen::bringTub() {
    // The belt starts a second before the tub moves. The tub sets off at 2.0 s and needs 2 s, so
    // it arrives just as the scan begins.
    after(1.0, [this] { startConveyor(); });
    after(2.0, [this] { tub->run(sequence(place({-25, 565}), moveTo(2.0, {406, 565}))); });
    after(4.0, [this] { scan(0.3); });
    after(4.8, [this] { printTag("Take out the tag and stick it on the tub.mp3"); });
}

void billScreen::bringGlass() {
    // From here on tagTarget gives the place on the glass, and the next stuck tag ends the
    // checkout.
    isGlassTurn = true;
    // Replaces Stuck, which would keep onPress from picking the tag up again.
    tagState = TagState::InPrinter;
    priceTag->setPosition(kInPrinter);
    priceTag->setZ(kPrinterZ);
    priceLabel->setText("");
    tub->setPosition(kParked);
    glass->setPosition({18, 531});
    glass->setVisible(true);

    startConveyor();
    PlayVocal("Scan the juice glass.mp3", 0.5);
    after(1.0, [this] { glass->run(moveTo(2.0, {431, 531})); });
    after(3.0, [this] { scan(0.2); });
    after(3.5, [this] {
        // A tag that was grabbed early and let go may have slid out already through returnTag, so
        // it starts again from inside the printer.
        priceTag->setPosition(kInPrinter);
        printTag("Tear the tag and stick on the glass.mp3");
    });
}

void billScreen::startConveyor() {
    conveyor->run(repeatForever(animateFrames(numbered("BS_roll_%d.png", 4), 0.05)));
}

void billScreen::scan(Seconds flash) {
    // Stopping the belt also lets presses through again, since onPress and onTouchesBegan ask
    // whether it is busy.
    conveyor->stopActions();
    // With a flash of 0.3 this takes 2 * (0.3 + 0.1) = 0.8 s, so the tub's scan from 4.0 s ends at
    // 4.8 s, when its tag is printed.
    scannerLight->run(repeat(2, sequence(fadeIn(flash), fadeOut(0.1))));
    audio().playEffect("Barcode scanner.mp3");
}

void billScreen::printTag(const char* line) {
    // From now on follow lets the tag move with the finger.
    tagState = TagState::Printed;
    audio().playEffect("bill come out from machine.mp3");
    slideTagOut(1.0);
    priceLabel->setText("15.0");
    PlayVocal(line);
    // The hint waits for the second that the tag needs to slide out.
    hintTheWay(1.0);
}

void billScreen::hintTheWay(Seconds wait) {
    hintDrag(wait, {669.69, 581.68}, {388.17, 517.78});
}

void billScreen::finish() {
    priceTag->setPosition(kParked);
    priceTag->setZ(1);
    glass->setPosition(kParked);
    CashCounter::open(*this, /*isFirstVisit=*/false);
}

// ---- The tag

bool billScreen::onTouchesBegan(const Touch& touch) {
    // While the belt runs, the navigation buttons are not even tested, and the touch counts as
    // accepted if the base class took it.
    return OutingScene::onTouchesBegan(touch) && (conveyor->isBusy() || pressNavigation());
}

void billScreen::onPress() {
    if (!conveyor->isBusy() && isHit(priceTag) && tagState != TagState::Stuck) pickUpTag();
}

void billScreen::pickUpTag() {
    TapButtonSound();
    priceTag->setOpacity(kUsed);
    hintLayer->HideHint();
    carry({.item = priceTag,
           .target = {.point = tagTarget(), .size = {20, 20}},
           .onDrop = [this] { stickTag(); },
           .onMiss = [this] { returnTag(); },
           .lift = {0, 80}});
}

/// The tag can be grabbed early, but comes along only once it is printed.
bool billScreen::follow(Node& item, Vec2 position) {
    if (tagState != TagState::Printed) return false;
    item.stopActions(); // it may still be sliding out
    // Lifts the tag over the goods. It keeps this z once stuck, until bringGlass or finish lowers
    // it.
    item.setZ(100);
    return OutingScene::follow(item, position);
}

void billScreen::stickTag() {
    tagState = TagState::Stuck;
    // The next turn starts after 3 s, so touches stay off for its first 3 s as well, until the
    // glass has arrived.
    Touch_Method(6.0);
    hintLayer->HideHint();
    priceTag->setOpacity(kReady);
    priceTag->setPosition(tagTarget());
    audio().playEffect("Barcode apply.mp3");
    add<ParticleSetup>(500)->ResetParticle(false, tagTarget(), 0.1);
    after(3.0, [this] { isGlassTurn ? finish() : bringGlass(); });
}

void billScreen::returnTag() {
    hintTheWay(0.2);
    // Slightly longer than the slide of 0.2 s, so the tag is back in place before it can be
    // grabbed again.
    Touch_Method(0.3);
    priceTag->setOpacity(kReady);
    slideTagOut(0.2);
}

void billScreen::slideTagOut(Seconds duration) {
    priceTag->stopActions(); // two moves at once would add up
    priceTag->run(moveTo(duration, kOutOfPrinter));
}

Vec2 billScreen::tagTarget() const {
    return isGlassTurn ? kOnGlass : kOnTub;
}

// ---- Input switches

void billScreen::Touch_Enable() {
    input().setEnabled(true);
}

void billScreen::Touch_Disable() {
    input().setEnabled(false);
}

void billScreen::Touch_Method(Seconds wait) {
    Touch_Disable();
    scheduleOnce(&billScreen::Touch_Enable, wait);
}

// ---- The navigation buttons

void billScreen::addNavigation() {
    const float y = windowSize().y - 60 + I5_Height;
    // The order matters, as pressNavigation picks the buttons by index. In a window 1024 wide the
    // third x is -4976, far beyond the left edge.
    for (int i = 0; const float x : {kParked.x, 16000.F, windowSize().x - 6000}) {
        navButtons[i++] = createSprite(this, "Level.png", {x, y}, 100);
    }
}

void billScreen::hideUI() {
    for (Sprite* button : navButtons) button->setVisible(false);
}

void billScreen::showUI() {
    for (Sprite* button : navButtons) button->setVisible(true);
}

bool billScreen::pressNavigation() {
    if (isHit(navButtons[0])) {
        audio().stopAllEffects();
        stopActions();
        TapSound();
        navButtons[0]->run(pressFeedback());
        after(0.3, [] { IsWellDonePopup = false; });
        // This is the one case that returns false, so onTouchesBegan does not accept the touch. A
        // press on one of the other two buttons still returns true.
        return false;
    }
    for (const auto& [button, destination] : {std::pair(navButtons[1], 3), std::pair(navButtons[2], 2)}) {
        // A hidden or faded button is ignored even when the touch lies on it.
        if (!isHit(button) || !button->isVisible() || button->opacity() != kReady) continue;
        KeyBackOFF(10);
        TapButtonSound();
        // The lock of 10 s far outlasts the press animation of 0.6 s, so a second tap cannot start
        // another change of scene meanwhile.
        Touch_Method(10);
        button->stopActions();
        // The action fires after the loop has ended, so the destination is copied into the lambda.
        button->run(sequence(scaleTo(0.3, 0.95), scaleTo(0.3, 1), call([this, to = destination] { UINevigate(to); })));
    }
    return true;
}

/// Destinations 1 to 3 all start the checkout afresh.
void billScreen::UINevigate(int destination) {
    audio().stopAllEffects();
    // Schedules touches to come back without delay, instead of after the rest of the ten seconds.
    Touch_Method(0);
    if (destination >= 1 && destination <= 3) replaceScene(SceneId::billScreen, plainFade(0.5));
}

void billScreen::KeyBackOFF(Seconds wait) {
    isBackBlocked = true;
    scheduleOnce("KB", wait, [this] { ManageKeyBack(); });
}

} // namespace kelmorath::movie
