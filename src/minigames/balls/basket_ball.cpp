/*
 * Runs a slingshot basketball game on a small physics world. A touch on the boy fixes the start of
 * the drag, each move flies a test ball to place the dots, and the lift launches the real ball
 * with the same formula. From then on update carries the throw: it steps the world, asks the hoop
 * whether the ball went through, and ends the throw once the ball has fallen low enough. The flags
 * inFlight and scoredThisThrow keep one throw from ending or scoring twice, and resetBall readies
 * the next.
 */
#include "minigames/balls/basket_ball.h"

#include "toolkit/helpers.h"

#include <glm/common.hpp>

#include <algorithm>

namespace kelmorath::balls {
namespace {

constexpr int kBasketsToWin = 10;
/// A second's wait, the countdown, and a second more.
constexpr Seconds kOpening = 4.6;
constexpr int kStartedTag = 10;

constexpr float kGroundTop = 140;
/// A throw is over when the ball falls below this.
constexpr float kLandingHeight = 200;
constexpr float kBallRadius = 25;
/// The ball's speed for each point of the drag, in points a second.
constexpr float kThrowFactor = 10;

constexpr const char* kMorePraise[] = {"superb.mp3", "bravo.mp3"};

struct Bounce {
    float aboveSpeed;
    const char* clip;
};
// Ordered from hard to soft, since playBounce takes the first row whose limit the speed exceeds: 9
// passes over the row of 11 and picks that of 8, and 5 or less is silent.
constexpr Bounce kBounces[] = {{11, "basket ball 1.mp3"}, {8, "basket ball 2.mp3"}, {5, "basket ball 3.mp3"}};

/// What the father does next; the rows are equally likely.
const std::vector<const char*> kFathersPastimes[] = {
    {"Laugh", "Idle"},
    {"Idle_EB", "Idle"},
    {"Idle_EB", "Idle"},
    {"Idle", "Idle", "Idle2", "Idle_EB"},
    {"Idle", "Idle", "Idle2", "Idle_EB"},
    {"Idle2", "Idle_EB"},
    {"Up", "Idle"},
    {"Right", "Idle"},
};

} // namespace

// ---- The court

BasketBall::BasketBall()
    : ChallengeLayer({.seconds = 200, .target = kBasketsToWin, .replay = SceneId::BasketBall, .replayFade = 0.2}) {}

void BasketBall::init() {
    audio().stopAllEffects();
    hidePromotion();
    MiniGameLevel1 = 1;
    IsGO = false;
    createOverlay();
    commentator = add<Commentator>();
    // Box sizes are half sizes, so a box centred on height 0 has its top at kGroundTop, where
    // update puts the shadow.
    ground = world.addBox({windowSize().x, kGroundTop}, {windowCenter().x, 0}, {.friction = 10, .restitution = 0.5});

    background = createBackground(this, "basket_BG.png");
    background->setTag(0);
    placeholderButton = add<Sprite>(50);
    placeholderButton->setPosition({61, 968});
    aimingReference = createSprite(this, "dotted_arrow.png", {803, 356}, 11);
    aimingReference->setAnchor({0.5, 0});
    aimingReference->setRotation(-45);
    // Stays hidden: its position serves as the ball's resting place and as the zero of
    // fingerDistance.
    aimingReference->setVisible(false);
    createSprite(this, "Target_Hint.png", kParked, 5);
    createSprite(this, "BottomBorder.png", {384, 160});

    thrower = add<Thrower>(2, *add<PoseRecorder>(2));
    create_Character();
    ball = createSprite(this, "basket_BALL.png", aimingReference->position(), 10);
    ballShadow = createSprite(this, "basketballShadow.png", kParked, 9);
    showBall(false);
    hoop.emplace(this, world);

    create_Boards("LabelBG.png", {.caption = {97, 68}, .value = {97, 36}});
    drawtrajectory();
    celebrationLayer = add<ParticleSetup>(100);
    CreateCountingP(1.0);
    handHint = createSprite(this, "IndicationHand.png", kParked, 20);
    handHint->setAnchor({0, 1});

    squeezeWidth();
    lockOpening(kOpening);
    scheduleUpdate();
}

void BasketBall::createOverlay() {
    overlay = add<SettingPanelMiniGame>(50);
    overlay->setVisible(false);
    // The hoop hangs where the home button usually is.
    overlay->homeButton->setX(270);
    overlay->nextButton->setX(370);
}

void BasketBall::create_Character() {
    createSprite(this, "BasketBall_Banch.png", {346, 379});
    createSprite(this, "BasketBall_Banch.png", {1083, 389});
    father = createSkeletonAnimation(this, "BasketDad", 1, {354, 150}, 1);
    father->setAnimation(0, "Idle");
    schedule(&BasketBall::Animation_Idle);
}

/// Hidden until the first aim, since a quarter of one would peep out of the corner.
void BasketBall::drawtrajectory() {
    for (Sprite*& dot : dots) dot = createHidden(this, "dot.png", {0, 0}, 10);
}

void BasketBall::Animation_Idle() {
    // Called over and over, but it queues a row only when track 0 has run dry, so rows do not pile
    // up.
    if (father->current(0)) return;
    for (const char* animation : randomOf(kFathersPastimes)) father->addAnimation(0, animation);
}

/// The background would cover the bodies' outlines; hide it to see them.
void BasketBall::draw(Renderer& /*renderer*/, const Transform& transform, Tint /*tint*/) {
    if (!background->isVisible()) world.drawDebugData(transform);
}

// ---- Start and end

void BasketBall::ShowCountingP() {
    ChallengeLayer::ShowCountingP();
    overlay->setVisible(true);
}

void BasketBall::StartView() {
    Show_Hint();
    startClock();
    background->setTag(kStartedTag);
}

void BasketBall::Show_Hint() {
    constexpr Vec2 kStart{738, 222};
    handHint->setOpacity(0);
    // Each round first puts the hand back at the start and upright, since the last one left it at
    // the far end, turned by -90.
    handHint->run(repeatForever(place(kStart), rotateTo(0, 0), fadeIn(0.2),
                                parallel(bezierTo(2.0, kStart, {380, 789}, {165, 714}), rotateTo(2.0, -90)),
                                fadeOut(0.2), delay(2.0)));
}

void BasketBall::CheckViewDone() {
    if (baskets < kBasketsToWin) return;
    stopClock();
    DisableTouch();
    after(1.0, [this] {
        celebrationLayer->ResetParticle(true, {384, 512}, 0.1);
        ScaleInOutEffect(overlay->homeButton);
    });
    after(3.0, [this] { commentator->stopWatching(); });
    logLine("View DOne");
}

void BasketBall::onTimeUp() {
    commentator->stopWatching();
    overlay->DisableTouch();
    IsGO = true;
    logLine("Level Fail");
}

// ---- Aiming

bool BasketBall::onTouchesBegan(const Touch& touch) {
    commentator->stopWatching();
    if (IsCountingPopup) return false;
    if (IsGO) {
        if (pressGameOverButton()) IsGO = false;
        return false;
    }
    if (isHit(placeholderButton) && !placeholderButton->isBusy()) {
        pressPlaceholder();
        return false;
    }
    if (thrower->holdsBall() && isHit(thrower)) startAiming(touch);
    return true;
}

void BasketBall::pressPlaceholder() {
    TapSound();
    DisableTouch();
    DisableKeyBack();
    // Touch and the back key come back only in the last action, so this sequence has to run to its
    // end.
    placeholderButton->run(sequence(pressFeedback(), call([this] {
                                        EnableTouch();
                                        EnableKeyBack();
                                        IsWellDonePopup = false;
                                    })));
}

void BasketBall::startAiming(const Touch& touch) {
    park(handHint);
    TapSound();
    dragStart = glm::trunc(touch.point);
    // The last throw's body may still be rolling; it leaves the world before any test ball flies
    // through it.
    ballBody.reset();
    // launchBall passes no position beside the sprite, so the test balls and the throw start from
    // here, 20 points right of and below the resting place.
    ball->setPosition(aimingReference->position() + Vec2(20, -20));
    thrower->startAiming();
    showDots(true);
}

void BasketBall::onTouchesMoved(const Touch& touch) {
    if (!thrower->isAiming()) return;
    overlay->setVisible(false);
    simulateTrajectory(throwVelocity(touch));
    thrower->windUp(fingerDistance());
}

void BasketBall::onTouchesEnded(const Touch& touch) {
    commentator->watchForIdling();
    if (!thrower->isAiming()) return;
    thrower->release(fingerDistance());
    ballBody = launchBall(throwVelocity(touch));
    showBall(true);
    overlay->setVisible(true);
    after(0.1, [this] {
        audio().playEffect("basket ball throw.mp3");
        inFlight = true;
    });
    // resetBall gives the ball back at least 2.1 seconds after the lift (0.1 until inFlight, 2.0
    // after the landing), when these dots are long gone.
    after(1.1, [this] { showDots(false); });
}

/// The lift will not be heard, and the next touch must not throw in its place.
void BasketBall::onPause() {
    if (!thrower->isAiming()) return;
    thrower->takeBall();
    showDots(false);
}

// The ball flies against the pull. A drag from (300, 400) to (250.7, 340.2) counts as (50, 60),
// which gives (500, 600) points a second, up and to the right, before toMetres.
b2Vec2 BasketBall::throwVelocity(const Touch& touch) const {
    return toMetres(kThrowFactor * (dragStart - glm::trunc(touch.point)));
}

// Measures sideways only, from the resting place at x 803: a finger at 700 gives 103. It goes to
// the thrower and has no part in the ball's speed.
float BasketBall::fingerDistance() const {
    return std::abs(aimingReference->x() - touchPoint.x);
}

/// A test ball flies through the real world, so the dots bounce where the throw will.
void BasketBall::simulateTrajectory(b2Vec2 velocity) {
    // Leaves the world when this method returns, after one step for each of the 31 dots.
    const OwnedBody testBall = launchBall(velocity);
    for (Sprite* dot : dots) {
        world.simulate(kStep);
        dot->setPosition(toPoints(testBall->GetPosition()));
    }
}

void BasketBall::showDots(bool shown) {
    for (Sprite* dot : dots) dot->setVisible(shown);
}

// ---- The ball's flight

OwnedBody BasketBall::launchBall(b2Vec2 velocity) {
    // The throw and its preview both come from here, so a change to these figures changes the two
    // alike and the dots stay true.
    OwnedBody body(world.addDisc(ball, kBallRadius, {.density = 5, .friction = 0.8, .restitution = 0.6}));
    body->SetGravityScale(10);
    body->SetLinearVelocity(velocity);
    return body;
}

void BasketBall::showBall(bool shown) {
    ball->setVisible(shown);
    ballShadow->setVisible(shown);
}

void BasketBall::update(float dt) {
    // The world steps first, so the shadow, the hoop and the landing test below see the ball where
    // it is now.
    world.step(dt);
    ballShadow->setPosition({ball->x(), kGroundTop});
    // follow stands first in the test so that it sees the ball in every frame, even after a basket
    // or the end of the game. Behind the flags it would be skipped and lose track of the ball.
    if (hoop->follow(ball->boundingBox()) && !scoredThisThrow && !gameOver) countBasket();
    if (inFlight && ball->y() < kLandingHeight) endThrow();
    if (world.areTouching(ground, ballBody.get())) playBounce();
}

void BasketBall::countBasket() {
    hoop->swish();
    scoredThisThrow = true;
    // Counted before CheckViewDone looks, so the tenth basket wins at once.
    showScore(++baskets);
    celebrationLayer->ResetParticle(false, hoop->center(), 0.1);
    Appreciation();
    CheckViewDone();
}

/// Every basket is praised, whatever the voice has just said.
void BasketBall::Appreciation() {
    constexpr std::size_t kUsual = std::size(kPraiseClips);
    // One draw over both lists gives each clip the same chance; numbers from kUsual on fall in the
    // second list, so kUsual + 1 is "bravo.mp3".
    const std::size_t pick = random32() % (kUsual + std::size(kMorePraise));
    commentator->say(pick < kUsual ? kPraiseClips[pick] : kMorePraise[pick - kUsual]);
}

void BasketBall::endThrow() {
    if (!scoredThisThrow) commentator->WrongAppreciation();
    inFlight = false;
    scheduleOnce(&BasketBall::resetBall, 2.0);
}

void BasketBall::playBounce() const {
    // Taken after the step, so a bounce shows as a positive, upward speed; a ball that merely
    // rolls has next to none and stays silent.
    const float speed = ballBody->GetLinearVelocity().y;
    const auto* bounce = std::ranges::find_if(kBounces, [&](const Bounce& each) { return speed > each.aboveSpeed; });
    if (bounce != std::end(kBounces)) audio().playEffect(bounce->clip);
}

/// The old ball rolls on unseen until the next aim.
void BasketBall::resetBall() {
    scoredThisThrow = false;
    thrower->takeBall();
    hoop->resetCheckpoints();
    showBall(false);
    ball->setPosition(aimingReference->position());
}

} // namespace kelmorath::balls
