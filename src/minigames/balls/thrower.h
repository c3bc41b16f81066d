#pragma once

#include "engine/skeleton/skeleton.h"

namespace kelmorath::balls {

/// One sampled pose: every bone, in the order of the skeleton's data.
using boneTrack = std::vector<BonePose>;

/// A copy of the thrower, out of sight, that plays the throw once and keeps the pose of every frame.
class PoseRecorder final : public Skeleton {
public:
    PoseRecorder();

    std::vector<boneTrack> windUpPoses;
    std::vector<boneTrack> releasePoses;

private:
    enum Tag { kRecordsWindUp = 10, kRecordsRelease = 100, kFinished = 1000 };

    void init() override;
    void update(float dt) override;
    boneTrack sample();
};

/// The boy with the basketball. He winds up and throws as far as the finger is from the aiming reference.
class Thrower final : public Skeleton {
public:
    explicit Thrower(const PoseRecorder& recorder);

    bool holdsBall() const { return state_ != State::EmptyHanded; }
    bool isAiming() const { return state_ == State::Aiming; }

    void startAiming();
    void windUp(float fingerDistance);
    void release(float fingerDistance);
    void takeBall();

private:
    enum class State { Ready, Aiming, EmptyHanded };

    void init() override;
    void update(float dt) override;
    void strike(const boneTrack& pose);
    void Animation_Idle();

    const PoseRecorder& recorder_;
    State state_ = State::Ready;
    std::size_t nextFrame_ = 0;
    std::size_t endFrame_ = 0;
};

} // namespace kelmorath::balls
