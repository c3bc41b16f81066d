/*
 * Lets a finger drive a basketball player's throw pose by pose. PoseRecorder plays the wind-up and
 * the release once, away from the thrower, and stores the pose of each bone on each frame. Thrower
 * then copies those poses onto its own bones: windUp() picks one by the finger's distance, and
 * release() sets how many update() plays, one a frame. Once they are played and no animation is
 * left, it goes back to idling.
 */
#include "minigames/balls/thrower.h"

#include "toolkit/helpers.h"
#include "toolkit/skeleton_cache.h"

#include <algorithm>

namespace kelmorath::balls {
namespace {

constexpr const char* kBallSlot = "9";
/// The finger's distance that spans a whole movement.
constexpr float kFullSwing = 50;

// Recorder and thrower are both built from this data, so a bone has the same index in each.
std::shared_ptr<const SkeletonData> throwerData() {
    return cachedSkeletonData("Basketball.json", "Basketball.atlas");
}

// With 30 poses, a distance of 25 gives frame 15 and one of 50 gives 30, just past the last, so
// callers must check the upper end. The distance must not be negative, as the result is unsigned.
std::size_t frameAt(float fingerDistance, const std::vector<boneTrack>& poses) {
    return static_cast<std::size_t>(fingerDistance * static_cast<float>(poses.size()) / kFullSwing);
}

} // namespace

// ---- The recorder

PoseRecorder::PoseRecorder() : Skeleton(throwerData()) {}

void PoseRecorder::init() {
    setPosition({2590, 2000});
    setTag(kRecordsWindUp);
    setAnimation(0, "Step_2");
    // The tag tells update() which list to fill. It changes as each animation's time runs out, and
    // after the last change nothing more is recorded.
    run(sequence(delay(GetAnimationDuration(this, "Step_2")), TagChangeAction::create(kRecordsRelease),
                 SetAnimationAction::create(this, "Step_3", Loop::No), delay(GetAnimationDuration(this, "Step_3")),
                 TagChangeAction::create(kFinished)));
    scheduleUpdate();
}

void PoseRecorder::update(float /*dt*/) {
    if (tag() == kRecordsWindUp) windUpPoses.push_back(sample());
    if (tag() == kRecordsRelease) releasePoses.push_back(sample());
}

boneTrack PoseRecorder::sample() {
    boneTrack pose;
    for (const Bone& bone : bones()) pose.push_back(bone.pose);
    return pose;
}

// ---- The thrower

Thrower::Thrower(const PoseRecorder& recorder) : Skeleton(throwerData()), recorder_(recorder) {}

void Thrower::init() {
    setPosition({459, -80});
    takeBall();
    scheduleUpdate();
}

void Thrower::takeBall() {
    state_ = State::Ready;
    ShowSlot(this, kBallSlot);
    setAnimation(0, "Idle_2");
}

void Thrower::startAiming() {
    state_ = State::Aiming;
    setAnimation(0, "Step_1");
}

void Thrower::windUp(float fingerDistance) {
    const auto& poses = recorder_.windUpPoses;
    // Starts from frame 1, so even the smallest pull shows a pose. Past a full swing nothing is
    // struck, and with fewer than two recorded poses nothing ever is.
    const std::size_t frame = std::max<std::size_t>(frameAt(fingerDistance, poses), 1);
    if (frame < poses.size()) strike(poses[frame]);
}

void Thrower::release(float fingerDistance) {
    state_ = State::EmptyHanded;
    HideSlot(this, kBallSlot);

    const auto& poses = recorder_.releasePoses;
    const std::size_t frame = frameAt(fingerDistance, poses);
    nextFrame_ = 0;
    // The end is exclusive: frame 20 plays poses 0 to 19. The cap keeps a longer swing from
    // reading past the list.
    endFrame_ = frame > poses.size() ? poses.size() - 1 : frame;
}

void Thrower::update(float /*dt*/) {
    if (nextFrame_ < endFrame_) {
        strike(recorder_.releasePoses[nextFrame_++]);
    } else if (!isAiming() && !current(0)) {
        Animation_Idle();
    }
}

void Thrower::strike(const boneTrack& pose) {
    // Matched by index alone, so the pose must come from a skeleton with the same bones.
    for (std::size_t i = 0; i < pose.size(); ++i) bones()[i].pose = pose[i];
}

void Thrower::Animation_Idle() {
    // Drawn once for both queued animations; update() asks again only when the track is empty.
    const bool blinks = randomBelow(5) < 3;
    if (holdsBall()) {
        addAnimation(0, blinks ? "Idle_EB_2" : "Idle_2");
        addAnimation(0, "Idle_2");
    } else {
        addAnimation(0, blinks ? "Idle_EB" : "Idle2");
        addAnimation(0, blinks ? "Idle" : "Idle2");
    }
}

} // namespace kelmorath::balls
