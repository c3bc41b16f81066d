/*
 * Runs a scripted series of drags as a cycle. Random_Thinking reveals a mood and schedules
 * display_Arrow, which lays out the current stroke and turns touch on. Touches then go through the
 * tracker, whose verdict leads to completeMove or countStraying. A completed move turns touch off,
 * reports to the overlay and schedules either the next arrow or the next mood. The overlay ends
 * the cycle: once it has a result, the scheduled steps return without doing anything.
 */
#include "babycare/drag_phase.h"

#include "engine/scene/render_texture.h"
#include "toolkit/jelly_effects.h"

#include <algorithm>

namespace kelmorath::babycare {
namespace {

constexpr int kBehindBackground = -1;
constexpr Seconds kHintPass = 2;

// Sets every property, because the same two sprites serve all strokes and would otherwise keep the
// turn or flip of the previous one.
void pose(Sprite* sprite, const Placed& placed, Flip flip) {
    sprite->setPicture(placed.picture);
    sprite->setPosition(placed.position);
    sprite->setRotation(placed.rotation);
    sprite->setScale(placed.scale);
    sprite->setFlippedX(flip == Flip::X || flip == Flip::Both);
    sprite->setFlippedY(flip == Flip::Y || flip == Flip::Both);
}

} // namespace

// ---- Building

void DragPhase::init() {
    // The order matters: the overlay is used right after the base's init, and playOpening comes
    // last because it may use the hint, the star and the marks.
    BabyPhase::init();
    overlay->addProgressBar();
    addScenery();
    celebration = add<ParticleSetup>(script_.celebrationZ);
    hint = add<HintAnimation>(100);
    cloud = add<MoodCloud>(0, script_.cloud);
    addArrow();
    addMarks();
    playOpening();
}

/// The first move lies ready, out of sight: in some phases a child who finds the star can make it early.
void DragPhase::addArrow() {
    const Stroke& first = script_.moves.front().stroke;
    const bool glows = first.arrow.glow.picture != nullptr;
    arrow = createHidden(this, first.arrow.body.picture, {});
    arrowCopy = createHidden(this, first.arrow.body.picture, {}, glows ? kBehindBackground : 0);
    arrowCopy->setColor(kYellow);
    if (!glows) arrowCopy->setOpacity(kFaint);

    for (const Vec2 point : first.path) {
        // The number of checkpoints is fixed here by the first path; layOut only moves them.
        Sprite* checkpoint = pathCheckpoints.emplace_back(createSprite(this, kSpotPicture, point));
        checkpoint->setScale(script_.checkpointScale);
        checkpoint->setOpacity(kFaint);
    }
    layOut(first);
}

void DragPhase::addMarks() {
    // Crossings are tested with this sprite's box and not with the bare touch point, so its
    // picture and scale set how wide the finger counts.
    fingerProxy = createSprite(this, script_.proxy.picture, {0, 0}, script_.proxy.z);
    fingerProxy->setScale(script_.proxy.scale);
    fingerProxy->setColor(kYellow);
    fingerProxy->setOpacity(script_.proxy.opacity);

    startStar = createHidden(this, kStarPicture, script_.star);
    okMark = createHidden(this, kTickPicture, script_.mark);
    JellyEffects::Indication_Circle(okMark, 0.2, 0);
    wrongMark = createHidden(this, script_.wrongMark, {}, 2);
}

// ---- Showing what to do

void DragPhase::Random_Thinking() {
    if (overlay->hasEnded()) return;
    cloud->reveal(script_.moods[moodStage()]);
    script_.voiceDelay > 0 ? scheduleOnce(&DragPhase::cloudSound, script_.voiceDelay) : cloudSound();
    onMoodRevealed();
    scheduleOnce(&DragPhase::display_Arrow, 1.5);
}

void DragPhase::cloudSound() {
    cloud->voice(script_.moods[moodStage()]);
}

void DragPhase::layOut(const Stroke& stroke) {
    pose(arrow, stroke.arrow.body, stroke.flip);
    pose(arrowCopy, stroke.arrow.glow.picture ? stroke.arrow.glow : stroke.arrow.body, stroke.flip);
    for (std::size_t i = 0; i < pathCheckpoints.size(); ++i) pathCheckpoints[i]->setPosition(stroke.path.at(i));
}

void DragPhase::display_Arrow() {
    // Also guards the index below. After the tenth move moveIndex is 10, one past the last of ten
    // moves, but fillProgress has already marked the phase won.
    if (overlay->hasEnded()) return;
    const Stroke& stroke = script_.moves[moveIndex].stroke;
    layOut(stroke);
    startStar->setPosition(stroke.star);
    okMark->setPosition(stroke.mark);
    for (Sprite* sprite : {arrow, arrowCopy, startStar}) sprite->setVisible(true);
    pulseStar();
    EnableTouch();

    // The exchange returns the old flag and sets it, so the hint comes once even if this runs
    // again before the second move is made.
    if (moveIndex == 1 && !std::exchange(secondHintShown, true)) showSecondHint();
}

void DragPhase::hide_all() {
    cloud->hushBaby();
    cloud->dismiss();
    for (Sprite* sprite : {arrow, arrowCopy, startStar, okMark}) sprite->setVisible(false);
}

void DragPhase::pulseStar() {
    startStar->run(repeatForever(pulse(0.2, 1.4, 1.35)));
}

void DragPhase::slideHand(Seconds wait, Vec2 from, Vec2 to) {
    hint->OneWayHintAnimation(wait, from, to, kEndlessly, kHintPass);
}

void DragPhase::swingHand(Seconds wait, Vec2 from, Vec2 control, Vec2 to) {
    hint->OneWayHintAnimation2(wait, from, control, to, kEndlessly, kHintPass);
}

// ---- The drag

bool DragPhase::onTouchesBegan(const Touch& /*touch*/) {
    // A hidden star can start a drag only if the script allows it. A miss still returns true but
    // begins no tracking.
    if (!isHit(startStar) || !(startStar->isVisible() || script_.hiddenStarAnswers)) return true;
    tracker_.begin();
    spoiled = false;
    startStar->stopActions();
    if (!script_.hiddenStarAnswers) {
        fingerProxy->setPosition(touchPoint);
        okMark->setVisible(false);
    }
    overlay->restartSparkle();
    if (script_.grabClip) audio().playEffect(script_.grabClip);
    onDragBegan();
    return true;
}

void DragPhase::onTouchesMoved(const Touch& /*touch*/) {
    fingerProxy->setPosition(touchPoint);
    switch (tracker_.follow(fingerProxy->boundingBox(), course())) {
    case DragTracker::Verdict::Nothing: break;
    case DragTracker::Verdict::Completed: completeMove(); break;
    // Under Lift::Pauses the mistake waits for the lift, held in spoiled; otherwise it counts at
    // once.
    case DragTracker::Verdict::Strayed:
        spoiled = true;
        if (script_.lift != Lift::Pauses) countStraying();
        break;
    }
}

void DragPhase::onTouchesEnded(const Touch& /*touch*/) {
    // One lift never costs two mistakes here: spoiled outlasts a move only under Lift::Pauses, and
    // the next test needs Lift::Mistake.
    if (spoiled) countStraying();
    if (tracker_.isActive() && script_.lift == Lift::Mistake) overlay->wrongAction();
    // A pausing script keeps the drag alive but has its checkpoints crossed afresh; the others
    // drop it.
    script_.lift == Lift::Pauses ? tracker_.forgetCheckpoints() : tracker_.cancel();
}

Course DragPhase::course() const {
    // Built anew for each movement, so the boxes match the sprites as they now stand.
    Course course{.arrow = (script_.testsCopy ? arrowCopy : arrow)->boundingBox()};
    for (const Sprite* checkpoint : pathCheckpoints) course.checkpoints.push_back(checkpoint->boundingBox());
    return course;
}

void DragPhase::countStraying() {
    spoiled = false;
    DisableTouch();
    wrongMark->setPosition(touchPoint);
    wrongMark->setVisible(true);
    // wrongAction below may lose the phase, so set_Touch checks hasEnded before it turns touch
    // back on.
    scheduleOnce(&DragPhase::set_Touch, script_.lockout);
    overlay->wrongAction();
}

void DragPhase::set_Touch() {
    wrongMark->setVisible(false);
    if (!overlay->hasEnded()) EnableTouch();
}

void DragPhase::completeMove() {
    // The index rises first, so onMoveCompleted and changesMood already count this move, while the
    // reference still names the one just made.
    const Move& move = script_.moves[moveIndex++];
    DisableTouch();
    hint->HideHint();
    okMark->setVisible(true);
    if (script_.bursts) celebration->ResetParticle(false, windowCenter(), 0.1);
    if (script_.cloud.grows) cloud->dismiss();

    move.routine.play(character);
    playOneOf(move.lines);
    onMoveCompleted();
    overlay->fillProgress();

    // Has to fire before the next display_Arrow, or it would hide the new arrow. Within a mood
    // that comes after 1 s; with a new mood, after 3 + 1.5 = 4.5 s.
    scheduleOnce(&DragPhase::hide_all, script_.hideDelay);
    if (changesMood(moveIndex)) {
        scheduleOnce(&DragPhase::Random_Thinking, 3.0);
    } else {
        scheduleOnce(&DragPhase::display_Arrow, 1.0);
    }
}

bool DragPhase::isCollisionBetweenSpriteA(Sprite& a, Sprite& b, bool pixel) {
    if (!a.boundingBox().intersects(b.boundingBox())) return false;
    if (!pixel) return true;

    const auto canvas = makeNode<RenderTexture>(windowSize());
    canvas->clear();
    // The first sprite writes no green and the second no red, so neither erases the other's trace.
    // A pixel holding both colours is one that both pictures cover.
    canvas->paint(a, {.green = false, .blue = false});
    canvas->paint(b, {.red = false, .blue = false});
    return std::ranges::any_of(canvas->image().pixels, [](Color seen) { return seen.r > 0 && seen.g > 0; });
}

} // namespace kelmorath::babycare
