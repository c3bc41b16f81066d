/*
 * Runs a shooting stall that is aimed like a slingshot. A touch that begins on the shooter turns
 * on aiming, moves turn the gun and record aimPoint and aimValid, and lifting the finger turns a
 * valid aim into a bullet. The landing point is worked out before the bullet flies, and its last
 * action looks for a balloon there. The hit that completes the count stops the clock and leads on
 * to JoggingView.
 */
#include "minigames/kidsfun/shoot_the_balloon.h"

#include "minigames/kidsfun/marks.h"
#include "minigames/kidsfun/trajectories.h"
#include "minigames/physics/pixel_collision.h"
#include "toolkit/helpers.h"

namespace kelmorath::kidsfun {
namespace {

constexpr float kColumns[] = {234, 318, 402, 489, 573, 658, 742, 828};
constexpr float kRows[] = {602, 522, 438};
constexpr int kBalloons = std::size(kColumns) * std::size(kRows);
constexpr int kCrackFrames = 5;

constexpr const char* kMisses[] = {
    "Take an aim to hit the.mp3", "Show your skills.mp3", "a aw.mp3", "try again.mp3", "ops.mp3", "not there.mp3",
    "you missed it.mp3"};

/// How the gun and the shooter give way to a pull of more than so much. The last row that applies holds.
constexpr struct {
    float pull;
    float gun;
    float shooter;
} kSquashes[] = {{20, 0.9, 0.97}, {40, 0.95, 0.98}, {60, 1, 1}};

constexpr Seconds kReloadTime = 0.5;
// Balloons are drawn at 2 and a flying bullet at 5, so a bullet that has landed drops behind them.
constexpr int kBehindBalloons = 1;

/// The number in its pictures' names. The columns take the four colours in turn.
int colorOf(std::size_t balloon) {
    // Three balloons share a column: index 13 gives 13 / 3 = 4, then 4 % 4 = 0, so the fifth
    // column is colour 1 again.
    return static_cast<int>(balloon / std::size(kRows) % 4) + 1;
}

} // namespace

shoottheballoon::shoottheballoon()
    : ChallengeLayer(
          {.seconds = 120, .target = kBalloons, .replay = SceneId::shoottheballoon, .countingClip = "321go.mp3"}) {}

// ---- The stall

void shoottheballoon::init() {
    hidePromotion();
    celebrationLayer = add<ParticleSetup>(10000000);
    settingsPanel = add<SettingPanel8>(100);
    commentator = add<Commentator>(0, Clips(kMisses));
    createBackground(this, "STB_BG.png");
    create_Balloon();
    create_Boards();
    createGun();
    createShooter();
    hintArrow = createSprite(this, "dotted_arrow.png", kParked, 20);
    hintArrow->setAnchor({0.5, 0});
    hintArrow->setRotation(-20);
    CreateCountingP(1.0);
    squeezeWidth();
    input().setEnabled(true);
}

void shoottheballoon::create_Balloon() {
    for (const float x : kColumns) {
        for (const float y : kRows) balloonPositions.emplace_back(x, y);
    }
    for (const Vec2 position : balloonPositions) {
        Sprite* balloon = createSprite(this, fmt::format("STB_Balloon_{}.png", colorOf(balloons.size())), position, 2);
        balloon->setAnchor({0.5, 0});
        balloons.push_back(balloon);
    }
}

void shoottheballoon::create_Boards() {
    board = createSprite(this, "STB_ScoreBoard1.png", {796, 282}, 1);
    addTimeLabels(board, {.caption = {74, 159}, .value = {192, 157}});
    addTargetLabels(board, {.caption = {79, 60}, .value = {243, 57}});
    // The board's picture says what the figures are.
    timeCaption->setVisible(false);
    targetCaption->setVisible(false);
}

void shoottheballoon::createGun() {
    gunHolder = createSprite(this, "STB_Gun_1.png", kGunPivot, 6);
    gunHolder->setAnchor({0.75, 0.1});
    gunHolder->setOpacity(0);
    gun = createSprite(gunHolder, "STB_Gun_2.png", {54, -65}, -1);
    gun->setAnchor({0.5, 0});
    gunFire = AddParticle(gun, "gunfire.plist", gun->size() / 2.F + Vec2(0, 100), true, false, -2);

    targetMark = createSprite(this, "Target_Hint.png", kParked, 5);
    Sprite* outline = createSprite(targetMark, "Target_Hint.png", targetMark->size() / 2.F, -1);
    outline->setScale(1.1);
    outline->setColor(kBlack);
}

void shoottheballoon::createShooter() {
    constexpr Vec2 kPlace{198, 248};

    shooter = createSprite(this, "STB_Char.png", kPlace, 8);
    shooterPart2 = createSprite(this, "STB_Char_Part2.png", kPlace, 8);
    shooterPart1 = createSprite(this, "STB_Char_Part1.png", kPlace, 8);
    shooterHand = createSprite(this, "STB_Hand.png", kGunPivot, 7);
    // Hand and gun holder share one pivot and one anchor, so the equal angles set while aiming
    // keep them together.
    shooterHand->setAnchor(gunHolder->anchor());
}

void shoottheballoon::StartView() {
    startClock();
    Show_Hint();
    scheduleOnce(&SceneLayer::Start_Vocal, 1.0);
}

void shoottheballoon::Show_Hint() {
    hintArrow->stopActions();
    hintArrow->setRotation(-20);
    hintArrow->setScale(1);
    hintArrow->setPosition({308, 302});
    hintArrow->run(repeatForever(rotateTo(2.0, 25), rotateTo(2.0, -25), rotateTo(1.0, 0), scaleTo(1.0, 1, 1.1),
                                 scaleTo(1.0, 1, 0.9), scaleTo(1.0, 1, 1), rotateTo(1.0, -20)));
}

void shoottheballoon::Start_Vocal() {
    commentator->say("So shoot as many balloons as possible.mp3");
}

// ---- The aim

bool shoottheballoon::onTouchesBegan(const Touch& /*touch*/) {
    if (gameOver) pressGameOverButton();
    if (gameOver || IsCountingPopup) return false;
    if (isHit(shooter)) {
        TapSound();
        aiming = true;
        park(hintArrow);
    }
    return true;
}

void shoottheballoon::onTouchesMoved(const Touch& touch) {
    constexpr float kLowestMark = 411;
    if (gameOver || !aiming) return;

    // The angle is taken from the screen point, while the flight and the pull use the layer's
    // touchPoint.
    const float angle = aimAngle(touch.point);
    logLine("Ratation_1 : {:f}", kLeastAngle);
    logLine("Rotation_2 : {:f}", kMostAngle);
    logLine("angle : {:f}", angle);
    const auto flight = bulletFlight(touchPoint);
    if (!flight || angle <= kLeastAngle || angle >= kMostAngle) return cancelAim();

    gunHolder->setRotation(angle);
    shooterHand->setRotation(angle);
    // Stored only once a flight exists for it, which shoot relies on when it unwraps the result.
    // Too long a pull still turns the gun and stores the point, but cancelAim then keeps it from
    // being fired.
    aimPoint = touchPoint;
    if (pullOf(aimPoint) > kLongestPull) return cancelAim();

    leanIntoAim(angle, pullOf(aimPoint));
    targetMark->setPosition(flight->target.y >= kLowestMark ? flight->target : kParked);
    aimValid = true;
}

// Leaves aiming as it is, so during a drag the aim becomes valid again when the finger moves back
// within the limits.
void shoottheballoon::cancelAim() {
    park(targetMark);
    aimValid = false;
}

void shoottheballoon::leanIntoAim(float angle, float pull) {
    // The rows must rise by pull, as the loop stops at the first one that is not exceeded. A pull
    // of 45 passes 20 and 40 and leaves the gun at 0.95. Above 60 both scales are back at 1, and
    // at 20 or less they stay as they were.
    for (const auto& squash : kSquashes) {
        if (pull <= squash.pull) break;
        gun->setScale(1, squash.gun);
        shooterPart1->setScale(1, squash.shooter);
    }
    if (angle < 0) shooterPart2->setX(210 - 0.35F * angle);
}

void shoottheballoon::onTouchesEnded(const Touch& /*touch*/) {
    if (gameOver || !std::exchange(aiming, false)) return;
    aimValid ? shoot() : cancelAim();
}

/// The lift will not be heard, and the next touch must not fire in its place.
void shoottheballoon::onPause() {
    if (std::exchange(aiming, false)) cancelAim();
}

// ---- The shot

void shoottheballoon::shoot() {
    const Flight flight = bulletFlight(aimPoint).value();

    TouchMethod(kReloadTime);
    audio().playEffect(randomBelow(2) == 1 ? "gun shoot 1.mp3" : "gun shoot 2.mp3");
    gunFire->restart();

    Sprite* bullet = addBullet();
    // With the finger at x 400 and a pull of 40, the target is (320, 749), inside the area, so
    // balloons are checked on landing. A pull of 50 gives a height of 789, above the area, and the
    // bullet just fades without a spoken miss. The flight is captured by value because shoot has
    // returned by then.
    Action landing = isInTargetArea(flight.target) ? call([this, flight] { popAt(flight.target); }) : fadeOut(0.1);
    bullet->run(
        sequence(moveTo(flight.time, flight.target), LocalZOrderAction::create(kBehindBalloons), std::move(landing)));
    bullet->run(sequence(delay(0.1), show()));

    // The last shot's sequence ends by parking the mark, so one still pending would take it away
    // too early.
    targetMark->stopActions();
    targetMark->setPosition(flight.target);
    targetMark->run(sequence(delay(kReloadTime), place(kParked)));
}

/// Hidden, at the muzzle.
Sprite* shoottheballoon::addBullet() {
    // The gun is anchored at its base, so its height added to its position is the tip. Going
    // through screen coordinates brings in the holder's rotation, and the bullet can then be the
    // layer's own child.
    const Vec2 muzzle = fromScreen(gunHolder->toScreen(gun->position() + Vec2(0, gun->height())));
    Sprite* bullet = createSprite(this, "bullet.png", muzzle, 5);
    bullet->setTextureRect({{0, 0}, {10, 10}});
    bullet->setVisible(false);
    return bullet;
}

void shoottheballoon::popAt(Vec2 landing) {
    for (std::size_t i = 0; i < balloons.size(); ++i) {
        Sprite& balloon = *balloons[i];
        // Burst balloons stay in the list and are skipped by their opacity. The first match ends
        // the search, so a shot bursts one balloon at most.
        if (balloon.opacity() == kInPlay && PixelCollision::getInstance().collidesWithPoint(balloon, landing)) {
            return pop(balloon, colorOf(i));
        }
    }
    commentator->WrongAppreciation();
}

void shoottheballoon::pop(Sprite& balloon, int color) {
    const auto frames = numbered(fmt::format("STB_Balloon_{}_crack_%d.png", color), kCrackFrames);
    // Marked before the crack animation starts, so a later bullet cannot count the same balloon
    // twice.
    balloon.setOpacity(kSpent);
    balloon.run(animateFrames(frames, 0.05));
    ++balloonsHit;
    CheckViewDone();
    showScore(balloonsHit);
}

void shoottheballoon::CheckViewDone() {
    if (balloonsHit < kBalloons) return;
    // Each balloon counts once, so this point is reached once, on the 24th hit. The clock stops
    // first because the celebration takes another 2.5 seconds.
    stopClock();
    celebrationLayer->ResetParticle(true, windowCenter(), 0.5);
    after(2.5, [this] { replaceScene(SceneId::JoggingView); });
}

} // namespace kelmorath::kidsfun
