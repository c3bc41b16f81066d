/*
 * Lays out the course and plays each hop on it. The frog keeps its column: jump() bounces its
 * layer on the spot and slides the stands and pickups left by one slot or two. After the flight,
 * fun_ShowMainFrog() looks for a stand in that column and calls land(), which scores and extends
 * the course, or fall(), which plays the splash and moves the course back a slot. jumpReady stays
 * false from the press until the frog is on a stand again, so hops cannot overlap.
 */
#include "minigames/office/frog_fun.h"
#include "minigames/office/globals.h"
#include "minigames/office/widgets.h"
#include "toolkit/helpers.h"

namespace kelmorath::office {
namespace {

constexpr int kLongestRun = 5;
constexpr int kStandsPerPickup = 12;
constexpr int kPickupSeconds = 3;
constexpr float kPercentPerPoint = 0.4F;
/// What has scrolled further to the left than this is dropped.
constexpr float kGoneX = -500;
constexpr Seconds kUnderWater = 2.0;

constexpr const char* kFallLines[] = {
    "frog_better luck next time.mp3",     "frog_come on you can do better.mp3",   "frog_oh.mp3",
    "frog_ops you fall in the water.mp3", "frog_you falled down under water.mp3",
};

// A stand goes once it is five slots behind the frog: 384 - 5 * 200 = -616 is the first stop
// beyond -500. Its tag is read before the removal, because the node may not outlive it.
void removeGone(const std::vector<Node*>& nodes, int& lastRemovedTag) {
    for (Node* node : nodes) {
        if (node->x() >= kGoneX) continue;
        lastRemovedTag = node->tag();
        node->removeFromParent();
    }
}

} // namespace

// ---- The course

void FrogFun::addPlayfield() {
    fun_GenerateStand();
    fun_GenerateStand();
    splash = createSprite(this, "Frog_Down_Water_Anim1.png", kParked, 7);
    waterRing = createSprite(this, "Water_Ring_Anim18.png", {kFrogX, playfieldLift + 210}, 5);
    secondsPopup = addText(this, "+3 \n Seconds", 50, {kFrogX, 540}, 50, "impact_3");
    secondsPopup->setColor({1, 1, 1});
    secondsPopup->setVisible(false);
}

void FrogFun::addFrog() {
    frogLayer = add<Layer>(8);
    frogLayer->setY(playfieldLift);
    frog = createSkeletonAnimation(frogLayer, "turtle cartoon", 1, {kFrogX, 198}, 5);
    frog->setAnimation(1, "Idle_EB", Loop::Yes);
}

void FrogFun::addStand(float x) {
    createSprite(this, standPicture(++standCount), {x, playfieldLift + 228}, 6)->setTag(nextStandTag++);
}

void FrogFun::addPickup(float x) {
    createSprite(this, "Lv2_tIMR.png", {x, playfieldLift + 285}, 12)->setTag(nextPickupTag++);
}

/// First the frog on its stand; from then on, a gap and a run of stands behind it.
void FrogFun::fun_GenerateStand() {
    if (!firstStandPlaced) {
        firstStandPlaced = true;
        addStand(kFrogX);
        addFrog();
        return;
    }
    // Counted from the last stand's present x, so the course must be at rest: stands added in
    // mid-slide would miss the motion and end up off the slots. With the last stand at 384 the gap
    // is at 584, and a run of 3 stands at 784, 984 and 1184.
    const float gapX = childByTag(nextStandTag - 1)->x() + kSlotWidth;
    const int runLength = 1 + randomBelow(kLongestRun);
    for (int slot = 1; slot <= runLength; ++slot) {
        const float x = gapX + static_cast<float>(slot) * kSlotWidth;
        addStand(x);
        if (randomBelow(kStandsPerPickup) == 8) addPickup(x);
    }
}

void FrogFun::fun_RemoveStand() {
    removeGone(liveStands(), lastRemovedStandTag);
    removeGone(livePickups(), lastRemovedPickupTag);
}

std::vector<Node*> FrogFun::childrenBetween(int lastRemovedTag, int nextTag) const {
    // This is a copy of the child list, so callers may remove nodes while they go through the
    // result. Both ends are excluded: with 10003 removed and 10009 next, tags 10004 to 10008
    // remain.
    std::vector<Node*> found = children();
    std::erase_if(found, [&](const Node* child) { return child->tag() <= lastRemovedTag || child->tag() >= nextTag; });
    return found;
}

Node* FrogFun::standAtFrog() const {
    for (Node* stand : liveStands()) {
        if (isAtFrog(stand->x())) return stand;
    }
    return nullptr;
}

void FrogFun::moveCourse(const std::function<Action()>& motion) {
    for (Node* stand : liveStands()) stand->run(motion());
    for (Node* pickup : livePickups()) pickup->run(motion());
}

// ---- Jumping

void FrogFun::fun_Jump1Action() {
    jump(Jump::Single, singleJumpMenu, /*flight=*/0.2, /*scroll=*/0.1);
}

void FrogFun::fun_Jump2Action() {
    jump(Jump::Double, doubleJumpMenu, /*flight=*/0.4, /*scroll=*/0.3);
}

void FrogFun::jump(Jump kind, Menu* menu, Seconds flight, Seconds scroll) {
    if (Game_pause == 1 || !jumpReady) return;
    jumpReady = false;
    jumpKind = kind;
    dip(buttonOf(menu), {1, 0.9});
    playInPlaceOf(jumpSoundId, "Tap Button.mp3");
    startClock();

    frogLayer->stopActions();
    frogLayer->setPosition({0, playfieldLift});
    frogLayer->run(jumpBy(flight, {0, 0}, 80, 1));
    fun_backGround_Move();
    moveCourse([=] { return moveBy(scroll, {-kSlotWidth * static_cast<float>(kind), 0}); });
    // Both jumps scroll for 0.1 s less than they fly, so the stands are at rest when the landing
    // is checked. isAtFrog() allows less than 1 unit either way, and a course still sliding could
    // read as a miss.
    scheduleOnce(&FrogFun::fun_ShowMainFrog, flight);
}

void FrogFun::fun_ShowMainFrog() {
    standAtFrog() ? land() : fall();
}

void FrogFun::land() {
    const int points = static_cast<int>(jumpKind);
    score += points;
    cheeseBar->setPercent(cheeseBar->percent() + kPercentPerPoint * static_cast<float>(points));
    MinigameProgress = cheeseBar->percent();
    jumpKind = Jump::None;
    jumpReady = true;

    settleOnStand(/*popupY=*/340);
    fun_GenerateStand();
    fun_RemoveStand();
}

// Shared by a landing and by the return from the water. The second matters after a missed double
// jump: the course has gone 400 left and 200 back, so the frog comes up on the stand it skipped,
// whose pickup still counts.
void FrogFun::settleOnStand(float popupY) {
    waterRing->stopActions();
    waterRing->run(animateFrames(numbered("Water_Ring_Anim1%d.png", 8), 0.05));
    if (Node* stand = standAtFrog()) stand->run(jumpBy(0.1, {0, 0}, -5, 1));
    for (Node* pickup : livePickups()) {
        if (isAtFrog(pickup->x())) collect(pickup, popupY);
    }
}

// ---- Falling in

void FrogFun::fall() {
    playInPlaceOf(jumpSoundId, "fall in water.mp3");
    audio().playEffect(randomBelow(2) == 0 ? "OOPS .mp3" : "TRY AGAIN .mp3");
    splash->setPosition({kFrogX, playfieldLift + 280});
    splash->run(sequence(animateFrames(numbered("Frog_Down_Water_Anim%d.png", 10), 0.15), place(kParked)));

    const Vec2 onStand{0, playfieldLift};
    frogLayer->stopActions();
    frogLayer->run(sequence(hide(), delay(kUnderWater), show(), place({0, -100}),
                            parallel(fadeIn(0.2), jumpTo(0.2, onStand, 100, 1)), place(onStand)));
    // The slot behind a gap always holds a stand, whichever jump it was that missed.
    moveCourse([] { return sequence(delay(kUnderWater), moveBy(0.1, {kSlotWidth, 0})); });

    scheduleOnce(&FrogFun::fun_Frog_In_Water, 0.5);
    // The course is back at 2.1 s and the frog down at 2.2 s, so the pickup check waits until 2.3
    // s and the next jump until 2.5 s.
    scheduleOnce(&FrogFun::fun_Check_Back_Coin_Time, 2.3);
    scheduleOnce(&FrogFun::fun_TapOn, 2.5);
}

void FrogFun::fun_Frog_In_Water() {
    playInPlaceOf(fallVoiceId, randomOf(kFallLines));
}

void FrogFun::fun_Check_Back_Coin_Time() {
    settleOnStand(/*popupY=*/310);
}

void FrogFun::fun_TapOn() {
    jumpReady = true;
}

// ---- Clock pickups

void FrogFun::collect(Node* pickup, float popupY) {
    audio().playEffect("frog_time increase.mp3");
    // Between ticks, with 10 on the clock, secondsLeft is 9 and becomes 12, which the label shows
    // 0.3 s later. With 1 on the clock it is already 0, and a pickup adds nothing.
    if (secondsLeft >= 1 && !gameOver) secondsLeft += kPickupSeconds;
    pickup->run(sequence(moveTo(0.3, timePanel->position()), hide(), place(kParked)));
    scheduleOnce(&FrogFun::fun_ResertTimerParticle, 0.3);

    secondsPopup->stopActions();
    secondsPopup->run(sequence(place({kFrogX, popupY}), scaleTo(0, 0.5), show(),
                               parallel(scaleTo(0.5, 1), moveBy(0.5, {0, 200})), delay(0.1), hide()));
}

void FrogFun::fun_ResertTimerParticle() {
    if (gameOver) return;
    clockLabel->setText(std::to_string(secondsLeft));
    timeParticle->restart();
}

} // namespace kelmorath::office
