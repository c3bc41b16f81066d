/*
 * Runs an air-hockey match on a Box2D table without gravity. Each frame steps the world, looks
 * whether the puck has crossed a goal line, then moves the computer's mallet and sounds the hits,
 * while the player's mallet follows the finger through a mouse joint. A goal stops the updates and
 * the touches; a second later gameReset() puts the pieces back and starts both again. The clock
 * has a schedule of its own, so it also runs during that pause. The fifth goal and the end of the
 * clock both lead to returnToTheEvening().
 */
#include "minigames/balls/glow_hockey.h"

#include "navigation/overlays.h"
#include "toolkit/helpers.h"

#include <algorithm>

namespace kelmorath::balls {
namespace {

constexpr int kGoalsToWin = 5;
// Compared with the puck's position, in points. Each line is named for the side that defends it:
// below 210 the player scores, above 850 the computer does.
constexpr float kComputersGoalLine = 210;
constexpr float kPlayersGoalLine = 850;
// The finger cannot steer the player's mallet further left than this.
constexpr float kCenterLine = 530;

struct Piece {
    const char* picture;
    int tag;
    Vec2 start;
    float inset; ///< of its body from its picture's edge
    Material material;
    float linearDamping;
    float angularDamping;
};
// clang-format off
constexpr Piece kComputerMallet{"Ph3_4_player-1.png", 99,  {300, 384}, 1, {2.5, 0.3, 0},       8,    0};
constexpr Piece kPlayerMallet  {"Ph3_4_player-2.png", 999, {700, 384}, 1, {1.5, 0.3, 0},       8,    0};
// Box2D keeps fixtures that share a negative group from colliding. The mallets and the edges are
// in group 0, so the puck still meets all of them.
constexpr Piece kPuck          {"Ph3_4_stick.png",    10,  {531, 401}, 5, {5, 0.9, 0.7, -10}, 0.55, 0.5};

constexpr const char* kCheers[] = {
    "awesome man !!.m4a", "awesome.m4a", "fantastic.m4a", "great.m4a", "marvellous.m4a", "nice done.m4a", "oh yeah.m4a",
    "perfect.m4a", "awesome.m4a", "superb.m4a", "thats great.m4a", "very nice.m4a", "wow ! thats great !!.m4a",
    "yes !!.m4a",
};
constexpr const char* kPraise[] = {
    "too good.mp3", "amazing.mp3", "awesome.mp3", "beautiful.mp3", "bravo.mp3", "excellent.mp3", "thast wonderful.mp3",
    "fantastic.mp3", "genius.mp3", "good job.mp3", "gorgeous.mp3", "great job.mp3", "i love it 2.mp3",
    "mindbblowing.mp3", "intelligent.mp3", "lovely 2.mp3", "thast perfect.mp3", "very unique.mp3", "welldone.mp3",
    "wonderful.mp3",
};
// clang-format on

b2Body* addPiece(PhysicsWorld& world, Sprite* sprite, const Piece& piece) {
    sprite->setTag(piece.tag);
    // The body is made where the sprite stands, so the position must be set before addDisc().
    sprite->setPosition(piece.start);
    b2Body* body = world.addDisc(sprite, sprite->height() / 2 - piece.inset, piece.material);
    // Box2D sweeps a bullet against moving bodies too, so that a fast mallet and the puck do not
    // pass through each other within one step.
    body->SetBullet(true);
    body->SetLinearDamping(piece.linearDamping);
    body->SetAngularDamping(piece.angularDamping);
    return body;
}

// Moving the body alone would leave it its old speed, and it would drift away from its starting
// place.
void putBack(b2Body* body, const Piece& piece) {
    body->SetLinearVelocity({0, 0});
    body->SetTransform(toMetres(piece.start), 0);
}

} // namespace

// ---- The table

void GlowHockey::init() {
    hidePromotion();
    add<SettingPanel4>(10001);
    audio().stopAllEffects();
    background = createBackground(this, "VG_Bg.png");
    createScoreboard();
    schedule(&GlowHockey::CheckTimer, 1.0);

    // A default body is static. This one carries the edges and is the fixed end of the mallet's
    // mouse joint.
    const b2BodyDef ground;
    groundBody = world.get()->CreateBody(&ground);
    // Bottom, left and top. The right side has no edge; a puck going that way counts as a goal
    // once it is past 850.
    createEdge(150, 100, 1024, 100, 0);
    createEdge(160, 0, 160, 1024, 0);
    createEdge(150, 670, 1024, 670, 0);
    createPieces();
    createHint();

    resultPicture = createSprite(this, "Hocky_Lose.png", windowCenter() + Vec2(0, 60), 100);
    resultPicture->setScale(1.5);
    resultPicture->setOpacity(0);

    squeezeWidth();
    input().setEnabled(true);
    // Comes after the pieces are made, since update() uses their bodies and pictures.
    scheduleUpdate();
}

void GlowHockey::createScoreboard() {
    clockPicture = createSprite(this, "VG_Timer1.png", {731, 715}, 10);
    secondsLabel = addFigure(clock.secondsText(), {768, 720});
    minutesLabel = addFigure(clock.minutesText(), {700, 720});
    playerGoalsLabel = addFigure("0", {574, 720});
    computerGoalsLabel = addFigure("0", {452, 720});
    addFigure("-", {510, 720});
    createSprite(this, "Ph3_4_up-panel.png", {516, 758}, 9)->setAnchor({0.5, 1});
}

Label* GlowHockey::addFigure(const std::string& text, Vec2 position) {
    auto* label = add<Label>(10, text, FontName{.name = "Arial Rounded MT Bold", .system = true}, 50);
    label->setPosition(position);
    label->setColor(kRed);
    return label;
}

void GlowHockey::createEdge(float x1, float y1, float x2, float y2, int16 group) {
    b2EdgeShape edge;
    edge.SetTwoSided(toMetres({x1, y1}), toMetres({x2, y2}));
    b2FixtureDef wall;
    // CreateFixture() clones the shape, so a local one will do.
    wall.shape = &edge;
    wall.filter.groupIndex = group;
    groundBody->CreateFixture(&wall);
}

void GlowHockey::createPieces() {
    computerMallet = add<GameSprite>(1, kComputerMallet.picture);
    playerMallet = add<GameSprite>(1, kPlayerMallet.picture);
    puck = add<Sprite>(1, kPuck.picture);
    computerBody = addPiece(world, computerMallet, kComputerMallet);
    playerBody = addPiece(world, playerMallet, kPlayerMallet);
    puckBody = addPiece(world, puck, kPuck);
}

void GlowHockey::createHint() {
    handHint = createSprite(this, "IndicationHand.png", kPlayerMallet.start, 100);
    handHint->setOpacity(0);
    handHint->run(
        repeatForever(fadeIn(0.3), moveTo(0.5, {555, 380}), delay(0.3), fadeOut(0.3), place(kPlayerMallet.start)));
}

// The mallet must have been let go before this, or its joint would pull it back to where the
// finger was. Goal_Animation() sees to that.
void GlowHockey::lineUp() {
    putBack(playerBody, kPlayerMallet);
    putBack(computerBody, kComputerMallet);
    putBack(puckBody, kPuck);
    puckBody->SetAngularVelocity(0);
}

/// The background would cover the bodies' outlines; hide it to see them.
void GlowHockey::draw(Renderer& /*renderer*/, const Transform& transform, Tint /*tint*/) {
    if (!background->isVisible()) world.drawDebugData(transform);
}

// ---- Play

void GlowHockey::update(float dt) {
    world.step(dt);
    // The step has just moved the picture to its body, so both tests use this frame's position. No
    // position passes both, so a frame brings one goal at most.
    if (puck->x() > kPlayersGoalLine) goalFor(Side::Computer);
    if (puck->x() < kComputersGoalLine) goalFor(Side::Player);
    moveComputer();
    playHits();
}

// The jump moves the body at once, but the velocity is still reckoned from the pictures, which
// follow only in the next step. With the mallet at y 300 and the puck at y 360, the chase still
// counts 60 points of height after the jump.
void GlowHockey::moveComputer() {
    const ComputerMove move = computerMove(computerMallet->position(), puck->position());
    if (move.jumpTo) computerBody->SetTransform(toMetres(*move.jumpTo), 0);
    if (move.chase == ComputerMove::Chase::Yes) {
        const Vec2 velocity = chaseVelocity(computerMallet->position(), puck->position());
        computerBody->SetLinearVelocity({velocity.x, velocity.y});
        logLine("Right....");
    } else if (move.chase == ComputerMove::Chase::TooFarOut) {
        logLine("Wrong....");
    }
}

/// The mallets take turns, so one that stays against the puck sounds only once.
void GlowHockey::playHits() {
    for (const ContactData& contact : world.contacts()) {
        // Chosen anew for each contact, since a hit earlier in this walk may have passed the turn
        // on.
        const b2Body* mallet = hitTurn == Side::Computer ? computerBody : playerBody;
        const b2Body* first = contact.fixtureA->GetBody();
        const b2Body* second = contact.fixtureB->GetBody();
        // The pair can be reported either way round, and its order also picks the sound.
        const bool malletFirst = first == mallet && second == puckBody;
        const bool puckFirst = first == puckBody && second == mallet;
        if (!malletFirst && !puckFirst) continue;

        audio().playEffect(malletFirst ? "Hockey Shot 01.mp3" : "Hockey Shot 02.mp3");
        hitTurn = hitTurn == Side::Computer ? Side::Player : Side::Computer;
        logLine("Collision");
    }
}

bool GlowHockey::onTouchesBegan(const Touch& touch) {
    // The joint test keeps a second finger from taking over a mallet that is already held.
    if (!playerJoint && playerBody->GetFixtureList()->TestPoint(toMetres(touchPoint))) {
        TapButtonSound();
        playerTouchId = touch.id;
        park(handHint);
        grabMallet();
    }
    return true;
}

void GlowHockey::onTouchesMoved(const Touch& touch) {
    if (!playerJoint || touch.id != playerTouchId) return;
    // Only x is limited: a finger at x 300 holds the mallet at 530, while y is passed on as it is.
    playerJoint->SetTarget(toMetres({std::clamp(touchPoint.x, kCenterLine, kPlayersGoalLine), touchPoint.y}));
}

void GlowHockey::onTouchesEnded(const Touch& touch) {
    logLine("X=={:f} ,{:f}", touchPoint.x, touchPoint.y);
    if (touch.id == playerTouchId) dropMallet();
    // Any finger that lifts stops both mallets, even one that held neither. Otherwise the player's
    // mallet would glide on for a while with the speed the finger gave it.
    for (b2Body* mallet : {computerBody, playerBody}) {
        mallet->SetLinearVelocity({0, 0});
        mallet->SetAngularVelocity(0);
    }
}

/// With a spring so stiff that the mallet is under the finger at once.
void GlowHockey::grabMallet() {
    b2MouseJointDef joint;
    joint.bodyA = groundBody;
    joint.bodyB = playerBody;
    // Bodies linked by a joint do not collide by default. The ground carries the edges, and the
    // held mallet still has to hit them.
    joint.collideConnected = true;
    // The joint grips the mallet at this point. Taking its centre means that it does not jerk when
    // grabbed, and that the centre is what follows the finger.
    joint.target = playerBody->GetPosition();
    // In proportion to the mass, so the limit on the acceleration stays the same if the mallet's
    // size or density changes.
    joint.maxForce = 10000 * playerBody->GetMass();
    b2LinearStiffness(joint.stiffness, joint.damping, 0.5F * joint.maxForce, 0.5, groundBody, playerBody);
    playerJoint = static_cast<b2MouseJoint*>(world.get()->CreateJoint(&joint));
    // Creating a joint does not wake the bodies it links.
    playerBody->SetAwake(true);
}

void GlowHockey::dropMallet() {
    // The pointer is cleared as the joint goes, so a second call does nothing, as when the finger
    // lifts after a pause or a goal has already dropped the mallet.
    if (playerJoint) world.get()->DestroyJoint(std::exchange(playerJoint, nullptr));
}

// ---- Goals, and the end

void GlowHockey::goalFor(Side side) {
    audio().playEffect(side == Side::Player ? "Goal Cheer.mp3" : "Fail Cheer.mp3");
    playerScore(side);
    Goal_Animation(side);
    // The puck now rests beyond the line until gameReset(); with updates running, the same goal
    // would count again on each frame.
    unscheduleUpdate();
    for (b2Body* mallet : {computerBody, playerBody}) mallet->SetLinearVelocity({0, 0});
}

void GlowHockey::playerScore(Side side) {
    DisableTouch();
    const int goals = side == Side::Player ? ++playerGoals : ++computerGoals;
    Label* label = side == Side::Player ? playerGoalsLabel : computerGoalsLabel;
    label->setText(std::to_string(goals));
    label->run(pulse(0.2, 1.5));
    if (side == Side::Player) Task_Appriciation();
    // Half a second is shorter than the wait before gameReset(), so the evening can go on before
    // the pieces are lined up for another round.
    if (goals >= kGoalsToWin) after(0.5, [this] { returnToTheEvening(); });
}

void GlowHockey::Goal_Animation(Side side) {
    audio().playEffect("goal.m4a");
    dropMallet();
    resultPicture->setPicture(side == Side::Player ? "Hocky_Win.png" : "Hocky_Lose.png");
    resultPicture->setOpacity(255);
    after(1.0, [this] { gameReset(); });
}

void GlowHockey::gameReset() {
    resultPicture->setOpacity(0);
    playOneOf(kCheers);
    lineUp();
    scheduleUpdate();
    EnableTouch();
}

// A goal made within two seconds of the last praise still counts, but gets no praise of its own.
void GlowHockey::Task_Appriciation() {
    if (praiseBusy) return;
    praiseBusy = true;
    scheduleOnce(&GlowHockey::Reset_Vocal, 2.0);
    playInPlaceOf(praiseSoundId, randomOf(kPraise));
}

void GlowHockey::CheckTimer() {
    clock.tick();
    // Asked before the labels are written, because the minutes stand at -1 once the time is up.
    if (!clock.isUp()) {
        minutesLabel->setText(clock.minutesText());
        secondsLabel->setText(clock.secondsText());
        return;
    }
    for (Node* part : std::initializer_list<Node*>{secondsLabel, minutesLabel, clockPicture})
        part->setPosition(kParked);
    unschedule(&GlowHockey::CheckTimer);
    after(0.5, [this] { returnToTheEvening(); });
}

/// The flag is set only here: left behind by a child who takes the exit popup, it would skip the next visit's match.
void GlowHockey::returnToTheEvening() {
    // With any other fromWhichClass nothing happens here and the flag stays as it was. The
    // isLeaving() test covers a second call, as when the time runs out just after the fifth goal.
    if (fromWhichClass != 1 || isLeaving()) return;
    isGamePlayed = true;
    replaceScene(SceneId::VideoGamePlaying, kNoTransition);
}

} // namespace kelmorath::balls
