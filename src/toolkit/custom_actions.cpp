/*
 * Starts a clip and keeps its id so that stop can end that same clip, and changes a picture by
 * handing the target a delayed one-frame animation.
 */
#include "toolkit/custom_actions.h"

#include "engine/action/actions.h"
#include "engine/scene/sprite.h"

namespace kelmorath {

Action SoundAction::create(const std::string& file, Seconds duration, int loop) {
    return Action::of<SoundAction>(file, duration, loop);
}

void SoundAction::startWithTarget(Node& /*target*/) {
    // A switch, not a count: 3 loops just as 1 does.
    id_ = audio().playEffect(file_, loop_ != 0 ? Loop::Yes : Loop::No);
}

void SoundAction::stop(Node& /*target*/) {
    audio().stopEffect(id_);
}

Action ImageChangeAction::create(const std::string& file, Seconds duration) {
    return Action::of<ImageChangeAction>(file, duration);
}

void ImageChangeAction::startWithTarget(Node& target) {
    target.run(sequence(delay(duration()), animateFrames({file_}, 0.1)));
}

} // namespace kelmorath
