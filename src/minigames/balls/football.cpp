/*
 * Runs a football game of fifteen kicks. A swipe up from the ball gives the velocity and the shot
 * strength; the strength picks the net that turns solid, and the ball scores by touching it. After
 * a kick two things run side by side: update steps the physics, switches the floors and spots the
 * goal, while the keeper's action sequence gives the verdict, resets the ball and turns touch back
 * on. They share openNet, shotStrength and goalFloor, which is enabled only once the kick has
 * scored.
 */
#include "minigames/balls/football.h"

#include "toolkit/helpers.h"

namespace kelmorath::balls {
namespace {

constexpr int kKicksInAGame = 15;
constexpr Vec2 kSpot{512, 165};
constexpr float kBallRadius = 65;
constexpr float kShortestSwipe = 20;
/// The ball's speed for each point of the swipe, in points a second.
constexpr float kKickPower = 5;

constexpr Vec2 kCenterNet{525, 572};
// The numbers follow the shapes' names in Football.plist, "basket (2)" to "basket (13)", and
// double as indices into nets.
constexpr int kFirstNet = 2;
/// The last net is always solid, and never scores.
constexpr int kCrossbar = 13;
constexpr float kGoalLine = 354;

// The ball keeps its state in its opacity.
constexpr int kOnTheSpot = 255;
// Looks like kOnTheSpot but fails the test in onTouchesBegan, so a ball in play cannot be swiped.
constexpr int kInPlay = 254;
constexpr int kBallZ = 10;
constexpr int kBehindKeeperZ = 2;

constexpr Vec2 kBelowTheScreen{512, -200};
constexpr const char* kGoalTexts[] = {"GOOD!", "EXCELLENT!", "GREAT!"};

Action hintSwipe(Vec2 from, Vec2 to, float scaleX) {
    return sequence(scaleTo(0, scaleX, 1), place(from), fadeIn(0.1), moveTo(1.0, to), fadeOut(0.1), delay(1.0));
}

} // namespace

// ---- The pitch

void Football::init() {
    MiniGameLevel1 = 2;
    hidePromotion();
    createBackground(this, "FootBall_bg.png");
    overlay = add<SettingPanelMiniGame>(50);
    // Its top is at 90 + 10 = 100, where a ball of radius 65 on the spot at height 165 just rests.
    addWall(1024, 10, 512, 90);
    // Before createBall, whose defineBall switches off the floors made here.
    createGoal();

    goalkeeper = createSkeletonAnimation(this, "Foot ball", 1, {512, 23}, 3);
    goalkeeper->setTimeScale(1.5);
    goalkeeper->setAnimation(0, "Idle");
    schedule(&Football::IdleAnimation);

    createBall();
    leg = createSprite(this, "FootballLegAnim1.png", {841, 384}, 50);
    leg->setOpacity(0);
    createLabels();
    hintHand = createSprite(this, "IndicationHand.png", kParked, 100);
    hintHand->setOpacity(0);
    scheduleOnce(&Football::show_Hint, 1.0);

    squeezeWidth();
    scheduleUpdate();
}

void Football::createGoal() {
    createSprite(this, "basket_net_shadow.png", {527, 416});
    createSprite(this, "basket_net_pipe_1.png", {531, 564}, 2);
    createSprite(this, "basket_net_pipe_2.png", {531, 564}, 2);
    createSprite(this, "basket_net_1.png", {86, 566}, 1);
    Sprite* centerNet = createSprite(this, "basket_net_2.png", kCenterNet, 1);
    createSprite(this, "basket_net_3.png", {965, 566}, 1);

    AddGB2ShapeFile("Football.plist");
    for (int net = kFirstNet; net <= kCrossbar; ++net) {
        nets[net] = AddBodyUsingShapes(world.get(), centerNet, fmt::format("basket ({})", net), kCenterNet, false);
        nets[net]->SetEnabled(net == kCrossbar);
    }
    goalFloor = addWall(1024, 10, 512, kGoalLine);
    farFloor = addWall(1024, 10, 512, 284);
}

void Football::createBall() {
    ball = createSprite(this, "FootBall.png", kSpot, kBallZ);
    ballShadow = createSprite(this, "Ball_shadow.png", kSpot - Vec2(0, kBallRadius), 9);
    dust = AddParticle(this, "footballDust.plist", kSpot - Vec2(0, 70), true, false, 9);
    defineBall();
}

void Football::createLabels() {
    resultLabel = add<Label>(100, randomOf(kGoalTexts), FontName{"Big_Bottom_Cartoon.ttf"}, 60);
    resultLabel->setOutline(kBlack, 5);
    resultLabel->setPosition(kBelowTheScreen);

    scoreLabel = addFootballLabel(createSprite(this, "LabelBG.png", {362, 740}, 50), "", 20, {97, 58});
    kicksLabel = addFootballLabel(createSprite(this, "LabelBG.png", {662, 740}, 50), "", 15, {100, 58});
    showFigures();

    swipeLabel = addFootballLabel(this, "Swipe To Kick The Ball", 30, {531, 289}, 99);
    swipeLabel->setVisible(false);
}

b2Body* Football::addWall(float halfWidth, float halfHeight, float x, float y) {
    return world.addBox({halfWidth, halfHeight}, {x, y}, {.density = 1, .friction = 0.2, .restitution = 0.1});
}

/// A new ball on the spot, with nothing between it and the goal.
void Football::defineBall() {
    // The floors' centres, at 354 and 284, lie above the spot at 165, so a solid one would stop
    // the ball on its way up. Switching goalFloor off also clears the mark of the last goal.
    goalFloor->SetEnabled(false);
    farFloor->SetEnabled(false);
    landingFloor.reset();

    ball->setPosition(kSpot);
    ball->setScale(ballScaleAt(kSpot.y));
    ball->setOpacity(kOnTheSpot);
    ballBody.reset(world.addDisc(ball, kBallRadius, {.density = 5, .friction = 0.3, .restitution = 0.2}));
    ballBody->SetAngularDamping(5);
    ballBody->SetGravityScale(10);
    inFlight = false;
    lastBallY = kSpot.y;
}

void Football::show_Hint() {
    audio().playEffect("referee whistle.mp3");
    swipeLabel->setVisible(true);
    // A child who kicked before the whistle needs no hint, and nothing would park it again.
    if (kicks > 0) return;
    hintHand->run(repeatForever(hintSwipe({488, 308}, {261, 497}, 1), hintSwipe({526, 296}, {831, 522}, -1),
                                hintSwipe({555, 291}, {572, 491}, 1)));
}

void Football::IdleAnimation() {
    // The keeper is busy while the sequence of a dive runs, which outlasts the dive itself;
    // without that test an idle could slip in before the verdict.
    if (goalkeeper->current(0) || goalkeeper->isBusy()) return;
    for (const char* animation : {"Idle_EB", "Idle", "Idle"}) goalkeeper->addAnimation(0, animation);
}

void Football::showFigures() {
    scoreLabel->setText(fmt::format("Score : {}", score));
    kicksLabel->setText(fmt::format("Moves : {}/{}", kicks, kKicksInAGame));
}

/// To see the bodies, give the world its debug draw and hide the background.
void Football::draw(Renderer& /*renderer*/, const Transform& transform, Tint /*tint*/) {
    world.drawDebugData(transform);
}

// ---- The kick

bool Football::onTouchesBegan(const Touch& /*touch*/) {
    if (gameOverPopup) {
        return pressResultButton(gameOverPopup->replayButton, [this] { replaceScene(SceneId::Football); }) ||
               pressResultButton(gameOverPopup->homeButton, [this] { returnToChapterMap(); });
    }
    if (isHit(ball) && ball->opacity() == kOnTheSpot) swipeStart = touchPoint;
    return true;
}

void Football::onTouchesMoved(const Touch& /*touch*/) {
    if (swipeStart) lastMovePoint = touchPoint;
}

void Football::onTouchesEnded(const Touch& /*touch*/) {
    const auto start = std::exchange(swipeStart, std::nullopt);
    // Height alone counts: from 165, a lift at 185 does nothing and one at 186 kicks.
    if (start && touchPoint.y - start->y > kShortestSwipe) takeKick(touchPoint - *start);
}

void Football::takeKick(Vec2 swipe) {
    park(hintHand);
    swipeLabel->setPosition(kParked);

    // A swipe of (100, 300) gives (500, 1500) points a second before toMetres.
    const b2Vec2 velocity = toMetres(swipe * kKickPower);
    // Kept for the whole kick: netFor, diveFor and verdictOnMiss all judge by it.
    shotStrength = velocity.y;
    logLine("Y Velocity changed: {:f}", shotStrength);
    DisableTouch();
    EnableNext(shotStrength);
    swingLeg();

    ball->setOpacity(kInPlay);
    ballShadow->setVisible(false);
    ++kicks;
    showFigures();
    dust->restart();
    // The velocity and the aim are fixed now, at the lift; the 0.3 seconds let the leg swing
    // before the ball moves.
    after(0.3, [this, velocity, aim = aimOf(ball->position(), lastMovePoint, touchPoint)] { kickBall(velocity, aim); });
}

void Football::EnableNext(float speed) {
    // Empty when netFor names no net: then none opens, and the kick cannot score.
    openNet = netFor(speed);
    if (openNet) nets[*openNet]->SetEnabled(true);
}

void Football::swingLeg() {
    const auto frames = numbered("FootballLegAnim%d.png", 7);
    leg->run(sequence(fadeIn(0.1), call([] { audio().playEffect("ball throw1.mp3"); }), animateFrames(frames, 0.1),
                      fadeOut(0.2)));
}

void Football::kickBall(b2Vec2 velocity, Vec2 aim) {
    audio().playEffect("kick.mp3");
    ballBody->SetLinearVelocity(velocity);
    playDefenceAnimation(aim);
    inFlight = true;
}

void Football::playDefenceAnimation(Vec2 aim) {
    const Dive dive = diveFor(aim.x, shotStrength);
    logLine("{}", dive.animation);
    if (dive.mirrored) goalkeeper->setScaleX(-1);
    goalkeeper->setAnimation(0, dive.animation);
    // Carries the rest of the kick and must not be cut short, since touch comes back only through
    // ResetBall. If the dive's duration is 1.2 seconds, the verdict falls at 1.5 and the reset at
    // 1.8, when the keeper has faded out.
    goalkeeper->run(sequence(delay(GetAnimationDuration(goalkeeper, dive.animation) + 0.3),
                             call([this] { judgeShot(); }), fadeOut(0.2), delay(0.1), call([this] { ResetBall(); })));
}

// ---- The flight and the verdict

void Football::update(float dt) {
    world.step(dt);
    const float scale = ballScaleAt(ball->y());
    ball->setScale(scale);
    ballShadow->setScale(scale);
    // Scaled like the ball, so the shadow stays at its lower edge at every size.
    ballShadow->setPosition(ball->position() - Vec2(0, kBallRadius * scale));
    followFlight();

    const auto touches = [this](const b2Body* body) { return world.areTouching(body, ballBody.get()); };
    // The goal floor is on from the goal, so a kick scores once.
    if (openNet && touches(nets[*openNet]) && !goalFloor->IsEnabled()) scoreGoal();
    if (touches(farFloor) || touches(goalFloor)) ballShadow->setVisible(true);
}

void Football::followFlight() {
    const float ballHeight = ball->boundingBox().size.y;
    // lastBallY is the height one frame ago, so this catches the first frame in which the ball is
    // falling below the goal line; clearing inFlight makes it happen once a kick.
    if (inFlight && ball->y() < lastBallY && ball->y() < kGoalLine) {
        inFlight = false;
        // Puts a floor under the falling ball. For a ball at height 340 and 80 tall, the floor's
        // centre is at 200 and its top at 210.
        landingFloor.reset(addWall(1024, 10, 512, ball->y() - ballHeight - 60));
        ballShadow->run(sequence(delay(0.1), show()));
    } else if (inFlight) {
        lastBallY = ball->y();
    }
    // Solid only once the ball is well above it: at height 380 and 80 tall the sum is 460, while
    // the floor's top is at 294.
    if (ball->y() + ballHeight > 450) farFloor->SetEnabled(true);
}

void Football::scoreGoal() {
    logLine("INtersect {}", *openNet - kFirstNet);
    landingFloor.reset();
    ball->setZ(kBehindKeeperZ);
    ballBody->SetLinearVelocity({0, 0});
    // Also the mark of a goal, which update and judgeShot read and defineBall clears.
    goalFloor->SetEnabled(true);
    audio().playEffect("short cheer.mp3");
    showGoalText(Verdict::Goal);
    score += 50 + randomBelow(51);
    showFigures();
}

void Football::judgeShot() {
    // A goal was announced when the ball touched the net, so it needs no second text here.
    const bool scored = goalFloor->IsEnabled();
    const auto verdict = scored ? std::nullopt : verdictOnMiss(shotStrength, ball->x());
    if (!verdict) return;
    showGoalText(*verdict);
    audio().playEffect(verdict == Verdict::Out ? "goal save.mp3" : "crowd oh cheer.mp3");
}

void Football::showGoalText(Verdict kind) {
    const auto write = [this](const char* text, Color color) {
        resultLabel->setText(text);
        resultLabel->setColor(color);
    };
    switch (kind) {
    case Verdict::Goal: write(randomOf(kGoalTexts), kRed); break;
    case Verdict::Saved: write("SAVED", kWhite); break;
    case Verdict::Out: write("OUT", kYellow); break;
    }
    resultLabel->run(
        sequence(easeBackOut(moveTo(0.5, {512, 524})), delay(0.5), moveTo(0.3, {512, 1200}), place(kBelowTheScreen)));
}

void Football::ResetBall() {
    defineBall();
    if (openNet) nets[*openNet]->SetEnabled(false);
    openNet.reset();
    ball->setZ(kBallZ);
    ballShadow->stopActions();
    ballShadow->setVisible(true);

    goalkeeper->setScaleX(1);
    goalkeeper->setAnimation(0, "Idle");
    goalkeeper->addAnimation(0, "Idle");
    // Touch comes on before checkGameOver, because after the fifteenth kick that one turns it off
    // again; the other order would leave it on as the result appears.
    goalkeeper->run(sequence(delay(0.2), fadeIn(0.3), call([this] {
                                 EnableTouch();
                                 checkGameOver();
                             })));
}

// ---- The end

void Football::checkGameOver() {
    if (kicks < kKicksInAGame) return;
    DisableTouch();
    overlay->DisableTouch();
    createGameOver();
}

void Football::createGameOver() {
    gameOverPopup = add<FootballResult>(101, score);
    // checkGameOver has switched touch off; this gives the result a second on screen before its
    // buttons answer.
    gameOverPopup->after(1.0, [this] { EnableTouch(); });
}

bool Football::pressResultButton(Sprite* button, std::function<void()> answer) {
    // False lets onTouchesBegan try the other button. After a hit, touch and the back key stay
    // off, since both answers lead away from this scene and a second press must not start another.
    if (!isHit(button)) return false;
    DisableTouch();
    DisableKeyBack();
    button->run(sequence(scaleTo(0.3, 0.9), scaleTo(0.3, 1), call(std::move(answer))));
    return true;
}

} // namespace kelmorath::balls
