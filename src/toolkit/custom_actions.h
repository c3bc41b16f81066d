#pragma once

#include "engine/audio/audio.h"
#include "engine/skeleton/skeleton.h"

/// The game's own actions. They go into sequences beside the engine's.
namespace kelmorath {

/// Plays a clip, and cuts it off when the duration is up. Stopping the node's actions does not silence it.
class SoundAction final : public TimedAction {
public:
    static Action create(const std::string& file, Seconds duration, int loop = 0);

    SoundAction(std::string file, Seconds duration, int loop)
        : TimedAction(duration), file_(std::move(file)), loop_(loop) {}

    const std::string& getFileName() const { return file_; }
    EffectId getID() const { return id_; }
    int getIDD() const { return loop_; }
    Action clone() const { return create(file_, duration(), loop_); }
    /// There is no reversed sound.
    Action reverse() const { return clone(); }

private:
    void startWithTarget(Node& target) override;
    void stop(Node& target) override;

    std::string file_;
    int loop_;
    EffectId id_ = 0;
};

/// Gives a sprite another picture when the duration is up. The change is an action of the sprite's own from the start,
/// and keeps it busy for 0.1 s more.
class ImageChangeAction final : public TimedAction {
public:
    static Action create(const std::string& file, Seconds duration = 0);

    ImageChangeAction(std::string file, Seconds duration) : TimedAction(duration), file_(std::move(file)) {}

    const std::string& getFileName() const { return file_; }
    Action clone() const { return create(file_, duration()); }

private:
    void startWithTarget(Node& target) override;

    std::string file_;
};

/// Writes one number of the node when its turn comes. The number is kept unsigned and read as the node's own kind of
/// number, so that 4294967295 gives tag -1.
template <class Value, void (Node::*Set)(Value)>
class NumberAction final : public TimedAction {
public:
    static Action create(const std::uint32_t& number) { return Action::of<NumberAction>(number); }

    explicit NumberAction(std::uint32_t number) : TimedAction(0), number_(number) {}

    const std::uint32_t& getFileName() const { return number_; }

private:
    void startWithTarget(Node& target) override { (target.*Set)(static_cast<Value>(number_)); }

    std::uint32_t number_;
};

using TagChangeAction = NumberAction<int, &Node::setTag>;
using LocalZOrderAction = NumberAction<int, &Node::setZ>;
using GlobalZOrderAction = NumberAction<float, &Node::setGlobalZ>;

/// Plays an animation on track 0 of a skeleton, whichever node runs the action.
template <void (Skeleton::*Play)(int, std::string_view, Loop)>
class AnimationAction final : public TimedAction {
public:
    static Action create(Skeleton* skeleton, std::string name, Loop loop) {
        return Action::of<AnimationAction>(skeleton, std::move(name), loop);
    }

    AnimationAction(Skeleton* skeleton, std::string name, Loop loop) : TimedAction(0) {
        initWithAniamtion(skeleton, std::move(name), loop);
    }

    void initWithAniamtion(Skeleton* skeleton, std::string name, Loop loop) {
        skeleton_ = skeleton;
        name_ = std::move(name);
        loop_ = loop;
    }

private:
    void update(Node& /*target*/, float /*progress*/) override {
        if (skeleton_) (skeleton_.get()->*Play)(0, name_, loop_);
    }

    NodeRef<Skeleton> skeleton_;
    std::string name_;
    Loop loop_ = Loop::No;
};

using AddAnimationAction = AnimationAction<&Skeleton::addAnimation>;
using SetAnimationAction = AnimationAction<&Skeleton::setAnimation>;

} // namespace kelmorath
