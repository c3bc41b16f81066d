/*
 * Turns an upward swipe into a flying ball and tests that ball each frame against the toys on two
 * belts. Two sprites share the part of the ball: a throw hides heldBall and sends thrownBall, and
 * either miss or bounceAway brings heldBall back, which allows the next throw. The opacity of
 * thrownBall tells update whether it can still hit: kInPlay on the way to its target, kSpent
 * afterwards. The game ends in CheckViewDone at the tenth hit, or in onTimeUp when the clock runs
 * out.
 */
#include "minigames/kidsfun/hit_the_ball.h"

#include "minigames/kidsfun/marks.h"
#include "minigames/kidsfun/trajectories.h"
#include "toolkit/helpers.h"

namespace kelmorath::kidsfun {
namespace {

constexpr int kHitsToWin = 10;
// Part of the track and toy heights only: the front track lies at 60 + 389 = 449 and its toys at
// 344. Rollers and wheels have heights of their own and do not follow a change here.
constexpr float beltOffsetY = 60;

// clang-format off
constexpr ToyBelt::Layout kFrontBelt{
    .trackY = beltOffsetY + 389, .rollersY = 316, .wheelsY = 291, .wheels = 19,
    .toyStart = {-300, beltOffsetY + 284}, .toyEndX = 1000, .toyZ = 9, .firstTag = 1010, .jumpTime = 0.1};
// Runs against the front belt: its toys go from x 1000 to -200, the front ones from -300 to 1000.
constexpr ToyBelt::Layout kBackBelt{
    .trackY = beltOffsetY + 598, .rollersY = 483, .wheelsY = 459, .wheels = 16,
    .toyStart = {1000, beltOffsetY + 454}, .toyEndX = -200, .toyZ = 7, .firstTag = 2020, .jumpTime = 1.0};
// clang-format on

enum Depth { kBehindBelts = 1, kBoxBackZ = 2, kInsideBox = 3, kBoxFrontZ = 5, kBallZ = 10, kCurtainZ = 15 };

/// For ever, one way or the other by chance.
Action spin(float degreesEachHalfSecond) {
    return repeatForever(rotateBy(0.5, randomBelow(2) == 1 ? degreesEachHalfSecond : -degreesEachHalfSecond));
}

} // namespace

hittheball::hittheball()
    : ChallengeLayer({.seconds = 60, .target = kHitsToWin, .replay = SceneId::hittheball}), frontBelt(kFrontBelt),
      backBelt(kBackBelt) {}

// ---- The stage

void hittheball::init() {
    hidePromotion();
    celebrationLayer = add<ParticleSetup>(1000000);
    commentator = add<Commentator>();
    createBackground(this, "HTB_BG.png");
    settingsPanel = add<SettingPanel8>(50);
    settingsPanel->nextButton->setPosition({160 - I5_Width, windowSize().y - 60});
    createSprite(this, "HTB_couratin.png", windowCenter(), kCurtainZ);
    Create_PlayArea();
    createBalls();

    // The box is one shape in two pictures at the same spot, so that a toy at kInsideBox is drawn
    // between its back and its front.
    boxBack = createSprite(this, "HTB_box.png", {649, 135}, kBoxBackZ);
    boxFront = createSprite(this, "HTB_box_cut.png", {649, 135}, kBoxFrontZ);
    for (Sprite* half : {boxBack, boxFront}) half->setAnchor({0.5, 0});

    create_Boards("STB_ScoreBoard.png", {.caption = {97, 100}, .value = {97, 61}});
    CreateCountingP();
    commentator->watchForIdling();
    squeezeWidth();
    input().setEnabled(true);
    scheduleUpdate();
}

void hittheball::Create_PlayArea() {
    frontBelt.build(this);
    backBelt.build(this);
}

void hittheball::createBalls() {
    heldBall = createSprite(this, "HTB_ball.png", kBallRest, kBallZ);
    // A child of the held ball, so it hides and returns with it.
    ballShadow = createSprite(heldBall, "HTB_shadow.png", {42, 5}, -1);
    ballShadow->setScale(0.9);

    thrownBall = createHidden(this, "HTB_ball.png", kParked, kBallZ);
    throwTrail =
        AddParticle(thrownBall, "HTB_BallThrow.plist", thrownBall->size() / 2.F - Vec2(0, 10), false, false, -1);
}

void hittheball::StartView() {
    scheduleOnce(&SceneLayer::Start_Vocal, 0.5);
    CreateRandomObjects();
    // The interval is drawn once, so the toys of one game come at a steady pace.
    schedule(&hittheball::CreateRandomObjects, randomBetween(3, 5));
    startClock();
    commentator->watchForIdling();
}

void hittheball::Start_Vocal() {
    commentator->say("Swipe the ball to hit the.mp3");
}

void hittheball::CreateRandomObjects() {
    frontObject = frontBelt.addToy(this);
    backObject = backBelt.addToy(this);
}

void hittheball::onTimeUp() {
    commentator->stopWatching();
    logLine("Level Fail");
}

// ---- The throw

bool hittheball::onTouchesBegan(const Touch& /*touch*/) {
    commentator->stopWatching();
    if (gameOver) {
        pressGameOverButton();
        return false;
    }
    // A hidden ball is in the air or on its way back, so it cannot be grabbed.
    if (isHit(heldBall) && heldBall->isVisible() && !heldBall->isBusy()) {
        TapSound();
        ballGrabbed = true;
        swipeStart = touchPoint;
    }
    return true;
}

void hittheball::onTouchesMoved(const Touch& /*touch*/) {
    if (!gameOver && ballGrabbed) lastMovePoint = touchPoint;
}

void hittheball::onTouchesEnded(const Touch& /*touch*/) {
    constexpr float kShortestSwipe = 20;

    if (gameOver) return;
    commentator->watchForIdling();
    // The grab is cleared at every lift, even when no throw follows. Only the rise counts: from y
    // 100, a lift at 120 does nothing and one at 121 throws.
    if (std::exchange(ballGrabbed, false) && touchPoint.y - swipeStart.y > kShortestSwipe) throwBall();
}

void hittheball::throwBall() {
    constexpr Seconds kLongestAbsence = 4.0;
    constexpr float kBehindBackBelt = 470;
    // The aim is taken from the last move and the lift, not from where the swipe began.
    const auto [target, time] = ballFlight(lastMovePoint, touchPoint);

    heldBall->setVisible(false);
    // After a hit the ball is still turning, as the spin of bounceAway has no end, and after a
    // miss it may still be small. Opacity and depth are not set here: miss and bounceAway must
    // leave them ready.
    thrownBall->stopActions();
    thrownBall->setScale(1);
    thrownBall->setPosition(kBallRest);
    thrownBall->setVisible(true);
    audio().playEffect("ball throw.mp3");
    thrownBall->run(spin(90));
    // The ball shrinks to 0.6 on its way to the target. It is then spent at once, before it goes
    // behind the belts and moves on to y 470, so it cannot hit a toy on that last stretch. A hit
    // cuts this sequence short, so miss is not reached.
    thrownBall->run(sequence(easeElasticOut(parallel(moveTo(time, target), scaleTo(time, 0.6)), 10), fadeTo(0, kSpent),
                             LocalZOrderAction::create(kBehindBelts), moveTo(1.0, {target.x, kBehindBackBelt}),
                             call([this] { miss(); })));
    thrownBall->after(kLongestAbsence, [this] { missIfOffScreen(); });
}

/// A sideways swipe would keep the only ball away for half the game.
void hittheball::missIfOffScreen() {
    // A ball that is even partly on screen is left to finish its flight.
    if (!thrownBall->screenBox().intersects({{0, 0}, windowSize()})) miss();
}

// Undoes what the flight changed, above all the opacity and depth that throwBall relies on. The
// held ball shows again a second later.
void hittheball::miss() {
    thrownBall->stopActions();
    thrownBall->setVisible(false);
    thrownBall->setOpacity(kInPlay);
    thrownBall->setZ(kBallZ);
    thrownBall->setPosition(kParked);
    heldBall->run(sequence(delay(1.0), show()));
    commentator->WrongAppreciation();
}

// ---- The hit

void hittheball::update(float /*dt*/) {
    // Both tests are needed: a parked ball is in play by its opacity but has no action, and a
    // spent one is still moving.
    if (!thrownBall->isBusy() || thrownBall->opacity() != kInPlay) return;
    for (const ToyBelt* belt : {&frontBelt, &backBelt}) {
        // Returns at the first toy, so one throw scores at most once, and the front belt is asked
        // first.
        if (Sprite* toy = belt->toyHitBy(*thrownBall)) return hit(*toy, belt->layout.jumpTime);
    }
}

void hittheball::hit(Sprite& toy, Seconds jumpTime) {
    ++hits;
    // On the tenth hit this stops the clock, touch and update, yet the rest of the method still
    // runs, so the last toy also jumps into the box.
    CheckViewDone();
    showScore(hits);

    toy.stopActions();
    toy.setOpacity(kSpent);
    // The toy shakes where it stands for 3 x 0.2 + 0.1 = 0.7 s and goes, while a copy of it makes
    // the jump.
    toy.run(sequence(repeat(3, sequence(rotateTo(0.1, -4), rotateTo(0.1, 4))), rotateTo(0.1, 0), removeSelf()));
    jumpIntoBox(toy, jumpTime);
    burstOver(toy, "HTB_objectHit.plist", "object hit 2.mp3");
    if (hits < kHitsToWin) commentator->Appreciation();
    bounceAway();
}

void hittheball::jumpIntoBox(const Sprite& toy, Seconds jumpTime) {
    // The copy starts from one fixed point, whichever belt the toy stood on.
    Sprite* copy = createSprite(this, toy.picture(), {900, 380}, kInsideBox);
    copy->setAnchor({0.5, 0});
    copy->setScale(0.5);
    copy->run(sequence(jumpTo(jumpTime, {randomBetween(632, 680), randomBetween(150, 165)}, 200, 1),
                       callWith([this](Node& landed) { burstOver(landed, "HTB_GiftGain.plist", "object hit.mp3"); })));
}

void hittheball::burstOver(const Node& toy, const char* plist, const char* clip) {
    AddParticle(this, plist, toy.position() + Vec2(0, 50), false, true, kBallZ);
    audio().playEffect(clip);
}

void hittheball::bounceAway() {
    constexpr Seconds kTime = 1.5;

    thrownBall->stopActions();
    // Spent until it has dropped below the screen, so it cannot knock down a second toy. The depth
    // needs no reset, as a hit comes before the ball goes behind the belts.
    thrownBall->setOpacity(kSpent);
    thrownBall->run(spin(180));
    const Vec2 belowScreen{thrownBall->x() + randomBetween(-100, 100), -200};
    thrownBall->run(sequence(parallel(jumpTo(kTime, belowScreen, 400, 1), scaleTo(kTime, 1)), call([this] {
                                 heldBall->setVisible(true);
                                 thrownBall->setOpacity(kInPlay);
                             })));
}

void hittheball::CheckViewDone() {
    if (hits < kHitsToWin) return;
    // The next scene is 4 s away. With the clock still running, time could run out during the
    // celebration.
    stopClock();
    unscheduleUpdate();
    DisableTouch();
    celebrationLayer->ResetParticle(true, windowCenter(), 2.0);
    after(4.0, [this] { replaceScene(SceneId::shoottheballoon); });
    logLine("View DOne");
}

} // namespace kelmorath::kidsfun
