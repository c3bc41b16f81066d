/*
 * Turns touches into a sand castle. castleStep and bucketStep say which tool a touch may move, and
 * the handlers pick their branch by them. The order is three spadefuls, the bucket, then a design
 * and the scraping for each tier, and at last the flag. Timers carry the play on where an
 * animation has to finish first, so their waits must stay in step with the lengths of the actions.
 */
#include "beach/boy_make_ph04.h"

#include "beach/stroke.h"
#include "toolkit/helpers.h"

#include <algorithm>
#include <utility>

namespace kelmorath::beach {
namespace {

constexpr int kSpadefuls = 3;
// A tool does its work as soon as its box meets its place.
constexpr Rect kHeapPlace{{468, 9}, {100, 400}};
constexpr Rect kPourPlace{{440, 346}, {100, 100}};
constexpr Vec2 kHeapCenter{538, 286};
// A tool rides above the finger, where it can be seen.
constexpr Vec2 kSpadeLift{0, 35};
constexpr Vec2 kBucketLift{0, 50};

constexpr const char* kSwoosh = "castle Swoosh.mp3";
constexpr const char* kYouDidIt = "Ph04_HEY YOY DID IT .mp3";

/// A praise is spoken if its lot is drawn. About half of the lots are blanks.
struct Praise {
    // Lots run from 0 to 29. Drawing 4 speaks the clip of 0.91 seconds, while 5 matches no entry,
    // so nothing is said.
    int lot;
    const char* clip;
    Seconds length;
};
constexpr int kLots = 30;
constexpr Praise kPraises[] = {
    {2, "Ph04_THAT'S NICE .mp3", 1.2},       {4, "Ph04_LOVELY .mp3", 0.91},         {6, "Ph04_NICE CHOICE .mp3", 1.49},
    {8, "Ph04_SO NICE .mp3", 1.54},          {10, "Ph04_VERY ARTISTIC .mp3", 1.49}, {11, "Ph04_BEAUTIFUL.mp3", 1.36},
    {14, "Ph04_THAT'S BEAUTIFUL.mp3", 1.43}, {16, "Ph04_BEAUTIFUL.mp3", 1.36},      {17, kYouDidIt, 1.46},
    {19, "Ph04_THIS IS AWESOME .mp3", 1.59}, {22, "Ph04_NICE .mp3", 1.12},          {26, "Ph04_WOW .mp3", 0.83},
    {27, "Ph04_GOOD CHOICE .mp3", 1.3},      {29, "Ph04_PERFECT .mp3", 1.02},
};

constexpr const char* kClosingLines[] = {"Ph04_WOW WHAT AN AMAZING CASTLE .mp3",
                                         "Ph04_LOOK YOUR CASTLE LOOKS WONDERFUL.mp3"};

// exchange stores true and hands back the old value, so the answer is true on the first call for a
// flag and false from then on.
bool firstTime(bool& happened) {
    return !std::exchange(happened, true);
}

Action tipOver(Seconds stay) {
    return sequence(rotateTo(0.1, -40), delay(stay), rotateTo(0.1, 0));
}

Action leaveToTheRight() {
    return moveBy(0.5, {1000, 0});
}

} // namespace

// ---- Touches

bool BoyMake_ph04::onTouchesBegan(const Touch& touch) {
    if (paintView->isOn()) {
        paintView->tap(touch.point);
    } else if (castleStep == SpadeStep::Waiting && isHit(spade)) {
        pickSpade();
    } else if (castleStep == SpadeStep::ReadyToScrape && isHit(spade)) {
        startScraping();
    } else if (bucketStep == BucketStep::Ready && isHit(bucket)) {
        pickBucket();
    } else if (const auto design = designs->designAt(touch.point)) {
        pickDesign(*design);
    }
    return true;
}

void BoyMake_ph04::onTouchesMoved(const Touch& touch) {
    if (paintView->isOn()) {
        paintView->stroke(touch);
    } else if (castleStep == SpadeStep::Carried) {
        carry(spade, kSpadeLift);
        // dropSpadeful leaves the Carried step at once, so later moves and the lift of the same
        // finger do nothing more to the spade.
        if (kHeapPlace.intersects(spade->boundingBox())) dropSpadeful();
    } else if (castleStep == SpadeStep::Scraping) {
        scrape(fromScreen(touch.previous));
    } else if (bucketStep == BucketStep::Carried) {
        carry(bucket, kBucketLift);
        if (kPourPlace.intersects(bucket->boundingBox())) pourWater();
    }
}

void BoyMake_ph04::onTouchesEnded(const Touch& /*touch*/) {
    if (castleStep == SpadeStep::Carried) {
        castleStep = SpadeStep::Waiting;
        springBack(spade, kSpadePlace);
    } else if (castleStep == SpadeStep::Scraping) {
        pauseScraping();
    } else if (bucketStep == BucketStep::Carried) {
        bucketStep = BucketStep::Ready;
        springBack(bucket, kBucketPlace);
    }
}

void BoyMake_ph04::carry(Sprite* tool, Vec2 lift) {
    // Hidden while a tool is in hand. Each way out of carrying or scraping has to show it again:
    // springBack, dropSpadeful, pourWater, pauseScraping and finishTier do so.
    overlay->setVisible(false);
    tool->setPosition(touchPoint + lift);
}

void BoyMake_ph04::springBack(Sprite* tool, Vec2 home) {
    overlay->setVisible(true);
    tool->run(sequence(easeElasticOut(moveTo(0.3, home)), LocalZOrderAction::create(kToolZ)));
    hintLayer->HideRoundHint();
    hintLayer->RoundHint(home, 0);
}

// ---- The heap

void BoyMake_ph04::pickSpade() {
    if (firstTime(heapClipPlayed)) audio().playEffect("Ph04_MAKE A HEAP OF SAND .mp3");
    TapButtonSound();
    castleStep = SpadeStep::Carried;
    // Ends the idle waggle, or a spring back that is still under way, so that neither works
    // against the finger.
    spade->stopActions();
    hintLayer->RoundHint(raised({558, 118}), 0.1);
    boy->glance(CastleBoy::kWatchesTool, 0.2);
}

void BoyMake_ph04::dropSpadeful() {
    castleStep = SpadeStep::Dropping;
    overlay->setVisible(true);
    hintLayer->HideRoundHint();

    spade->setPosition({587, 509});
    // Tipping takes 1.2 seconds and leaving 0.5, so the spade has left at 1.7, before
    // resetSpadeTool moves it at 2.0.
    spade->run(sequence(tipOver(1.0), leaveToTheRight()));
    spadeSand->run(sequence(delay(0.1), fadeOut(0.7)));
    fallingSand->setPosition({578, 469});
    fallingSand->run(sequence(fadeIn(0), parallel(moveTo(1.0, {578, 269}), fadeOut(1.0))));
    // The heap starts at scale 0, so three loads bring it to about 0.33, 0.66 and 0.99.
    heap->run(scaleTo(1.0, heap->scale().x + 0.33F));
    audio().playEffect("sand drop.mp3");
    scheduleOnce(&BoyMake_ph04::resetSpadeTool, 2.0);
}

void BoyMake_ph04::resetSpadeTool() {
    spadeSand->stopActions();
    spadeSand->setOpacity(255);
    // heapLoads still counts the load just dropped. It starts at 1, so drops 1 and 2 bring the
    // spade back and drop 3 brings the bucket.
    if (heapLoads == kSpadefuls) return offerBucket();

    ++heapLoads;
    castleStep = SpadeStep::Waiting;
    spadeSand->run(sequence(delay(0.4), SoundAction::create("sand pick.mp3", 0.4)));
    spade->stopActions();
    spade->setPosition(kSpadePlace);
    hintLayer->RoundHint(kSpadePlace, 0);
}

// ---- The water

void BoyMake_ph04::offerBucket() {
    // Set ahead of time: the spade stays parked until pickDesign brings it back. The step also has
    // to be neither Carried nor Scraping now, since those branches come before the bucket's in the
    // move and end handlers.
    castleStep = SpadeStep::ReadyToScrape;
    spade->setPosition(kParked);
    bucketStep = BucketStep::Ready;
    bucket->setVisible(true);
    particles->ResetParticle(false, kHeapCenter, 0);
    hintLayer->RoundHint(kBucketPlace, 0);
    audio().playEffect(kYouDidIt);
}

void BoyMake_ph04::pickBucket() {
    if (firstTime(waterClipPlayed)) {
        audio().stopAllEffects();
        audio().playEffect("Ph04_ADD SOME WATER TO IT .mp3");
    }
    TapButtonSound();
    bucketStep = BucketStep::Carried;
    // Caught as it springs back, it would go on springing and end up off its place.
    bucket->stopActions();
    hintLayer->RoundHint({512, 384}, 0.1);
    boy->glance(CastleBoy::kWatchesTool, 0.1);
}

void BoyMake_ph04::pourWater() {
    bucketStep = BucketStep::Poured;
    overlay->setVisible(true);
    hintLayer->HideRoundHint();
    audio().playEffect("water pout on sand heap.mp3");

    bucket->setPosition({602, 646});
    // Moving in takes 0.5 seconds and pouring 1.2. The bucket, tipped alongside for 1.7 seconds in
    // all, is therefore upright again just as it leaves.
    bucket->run(sequence(moveTo(0.5, {509, 478}), moveTo(1.2, {699, 478}), leaveToTheRight()));
    bucket->run(tipOver(1.5));
    bucketWater->run(parallel(scaleTo(1.0, 0, 1), fadeOut(1.5)));
    waterFlow->run(sequence(delay(0.2), show(), delay(1.06), hide()));

    // The wet sand takes the dry heap's place, with the castle waiting beneath it.
    heap->run(sequence(delay(0.5), hide()));
    // Half a second, as for the hiding of the heap, so that the wet sand appears as the heap goes
    // and no bare castle shows in between.
    scheduleOnce(&BoyMake_ph04::renderVisible, 0.5);
    for (Sprite* tier : castleTiers) tier->setOpacity(255);

    designs->offerFirstTier();
    boy->rejoice(CastleBoy::kStartsClapping);
    particles->ResetParticle(false, kHeapCenter, 1.0);
}

void BoyMake_ph04::renderVisible() {
    for (TierSand* sand : tierSand) sand->setVisible(true);
}

// ---- The designs

void BoyMake_ph04::pickDesign(int design) {
    // Kept apart from the panel's own count, which moves on to the next tier as soon as
    // designs->finishTier is called, while this one stays on the tier being scraped.
    currentTier = designs->tier();
    // The praise silences what came before it, so only the first tier's tap is heard out.
    if (currentTier > 1) TapButtonSound();
    if (praiseSoundId == 0) randum_voice();
    if (currentTier == 1) TapButtonSound();
    audio().playEffect(kSwoosh);

    designs->showChoice(design);
    // Design 2 for tier 1 gives Ph04_Castel02_Object-1.png.
    castleTiers[currentTier - 1]->setPicture(fmt::format("Ph04_Castel0{}_Object-{}.png", design, currentTier));
    boy->glance(CastleBoy::kWatchesPanel, 0.5);
    spadeSand->setVisible(false);
    spade->setPosition(kSpadePlace);
    hintLayer->RoundHint(kSpadePlace, 1.5);
}

// The other effects stop even when the lot is a blank. praiseSoundId then stays 0, so the next
// design draws again.
void BoyMake_ph04::randum_voice() {
    audio().stopAllEffects();
    const Praise* praise = std::ranges::find(kPraises, randomBelow(kLots), &Praise::lot);
    if (praise == std::end(kPraises)) return;
    praiseSoundId = audio().playEffect(praise->clip);
    scheduleOnce(&BoyMake_ph04::play_sound, praise->length);
}

// ---- Scraping

void BoyMake_ph04::startScraping() {
    if (firstTime(scrapeClipPlayed)) audio().playEffect("Ph04_REMOVE THE EXTRA SAND .mp3");
    TapButtonSound();
    castleStep = SpadeStep::Scraping;
    scrapeHintLayer->HideHint();
    // currentTier is at least 1 by now, since pickDesign sets it before it fetches the spade.
    scrapeHintLayer->RoundHint(tierNumbered(currentTier).ring, 0.1);
    boy->glance(CastleBoy::kWatchesTool, 0.2);
}

void BoyMake_ph04::scrape(Vec2 previousPoint) {
    if (tierNumbered(currentTier).region.contains(touchPoint)) scrapeHintLayer->HideRoundHint();
    hintLayer->HideRoundHint();
    carry(spade, kSpadeLift);

    TierSand* sand = tierSand[currentTier - 1];
    // The flag keeps each move from starting the clip anew. After 0.36 seconds SetSound_Spade cuts
    // the clip and clears the flag, and the next move over the sand starts it again.
    if (!spadeSoundOn && spade->boundingBox().intersects(sand->extent())) {
        spadeSoundOn = true;
        spadeSoundId = audio().playEffect("remove sand with shovel.mp3");
        scheduleOnce(&BoyMake_ph04::SetSound_Spade, 0.36);
    }
    // Both ends of the move get the spade's lift, so the sand goes where the spade is drawn and
    // not under the finger.
    sand->scrape(*scrapeStamp, stampsOfMove(touchPoint + kSpadeLift, previousPoint + kSpadeLift));
    if (sand->isDone()) finishTier();
}

/// The spade stays where it was let go.
void BoyMake_ph04::pauseScraping() {
    castleStep = SpadeStep::ReadyToScrape;
    // Silences the clip now rather than when the 0.36-second timer runs out.
    SetSound_Spade();
    overlay->setVisible(true);
    scrapeHintLayer->HideHint();
    hintLayer->HideHint();
    hintLayer->RoundHint(spade->position(), 0);
}

void BoyMake_ph04::SetSound_Spade() {
    spadeSoundOn = false;
    audio().stopEffect(spadeSoundId);
}

void BoyMake_ph04::finishTier() {
    audio().playEffect(tierNumbered(currentTier).doneClip);
    overlay->setVisible(true);
    hintLayer->HideHint();
    scrapeHintLayer->HideRoundHint();
    spade->setPosition(kParked);
    tierSand[currentTier - 1]->setPosition(kParked);
    designs->finishTier();

    // currentTier still names the tier just finished. After tiers 1 and 2 the panel offers the
    // next one. After tier 3 no tool or design answers a touch, and the flag follows in three
    // seconds.
    if (currentTier < kTierCount) {
        castleStep = SpadeStep::ReadyToScrape;
        return;
    }
    castleStep = SpadeStep::CastleReady;
    particles->ResetParticle(false, {558, 294}, 0);
    boy->rejoice(CastleBoy::kCheers);
    scheduleOnce(&BoyMake_ph04::callPaintScreen, 3.0);
}

// ---- The flag

void BoyMake_ph04::callPaintScreen() {
    mainStick->setVisible(true);
    castleFlag->setOpacity(255);
    audio().playEffect(kSwoosh);
    audio().playEffect("Ph04_LET'S MAKE AFLAG FOR THE CASTLE.mp3");
    paintView->slideIn();
}

void BoyMake_ph04::hoistFlag(std::shared_ptr<Texture> photo) {
    // The whole photo goes into the white flag's rectangle, and the flag is only a corner of it.
    castleFlag->setTexture(std::move(photo));
    castleFlag->setScale(2);
    particles->ResetParticle(false, {618, 566}, 0);
    boy->rejoice(CastleBoy::kStartsClapping, 0.3);
    playOneOf(kClosingLines);
    scheduleOnce(&BoyMake_ph04::LevelComplete, 1.0);
}

void BoyMake_ph04::LevelComplete() {
    particles->ResetParticle(true, windowCenter(), 0);
    ScaleInOutEffect(overlay->homeButton);
}

} // namespace kelmorath::beach
