/*
 * Plays animations from shared, read-only SkeletonData and draws the resulting pose. bones_ and
 * slots_ match the data's lists index by index, so a timeline's target or a slot's bone number
 * serves for both. animate() advances the tracks in the order of their numbers and writes into the
 * pose, so a higher track overrides a lower one where both set the same property. What no timeline
 * sets keeps its last value. Bone transforms are not stored but worked out from the pose on
 * demand.
 */
#include "engine/skeleton/skeleton.h"

#include "engine/files/assets.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace kelmorath {
namespace {

// The first match wins, and null means none. The pointer leads into the vector, so it holds only
// while the vector keeps its elements in place.
template <class Named>
Named* findNamed(std::vector<Named>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    return found == list.end() ? nullptr : &*found;
}

} // namespace

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    if (!data_->image.empty()) image_ = textures().get(data_->image);
    for (const auto& bone : data_->bones) bones_.push_back({bone.name, bone.setup});
    slots_.resize(data_->slots.size());
    // This writes over existing elements, so slots_ must have its full size first.
    setSlotsToSetupPose();
}

// Restores colors and pictures only; the bones keep their pose.
void Skeleton::setSlotsToSetupPose() {
    std::ranges::transform(data_->slots, slots_.begin(), [](const SkeletonData::Slot& slot) {
        return Slot{slot.name, slot.color, slot.picture};
    });
}

// ---- Tracks

const SkeletonData::Animation* Skeleton::findOrReport(std::string_view name) const {
    const auto* animation = data_->findAnimation(name);
    // A skeleton without bones has been reported as a whole.
    if (!animation && !bones_.empty()) {
        assets().reportMissing(fmt::format("{}: {}", data_->file, name), "no such animation");
    }
    return animation;
}

void Skeleton::setAnimation(int track, std::string_view name, Loop loop) {
    const auto* animation = findOrReport(name);
    if (!animation) return;
    // Replaces the whole track, with whatever was queued on it. An unknown name has returned by
    // now and leaves the track as it was.
    tracks_[track] = {.queue = {{animation, loop}}};
    // Poses the skeleton at once, so that it does not show the old pose until the next step.
    apply(*animation, 0);
}

void Skeleton::addAnimation(int track, std::string_view name, Loop loop) {
    if (!tracks_.contains(track)) return setAnimation(track, name, loop);
    if (const auto* animation = findOrReport(name)) tracks_[track].queue.push_back({animation, loop});
}

std::optional<Skeleton::Playing> Skeleton::current(int track) const {
    const auto found = tracks_.find(track);
    if (found == tracks_.end()) return std::nullopt;
    const auto& queue = found->second.queue;
    return Playing{queue.front().animation->name, queue.front().animation->duration, queue.size() > 1};
}

std::string_view Skeleton::animation() const {
    return tracks_.empty() ? std::string_view() : tracks_.rbegin()->second.queue.front().animation->name;
}

void Skeleton::animate() {
    for (auto& [number, track] : tracks_) advance(track);
    // current() and animation() take the front of a queue unchecked, so no finished track may stay
    // in the map. It also lets addAnimation() start at once on a track that has run out.
    std::erase_if(tracks_, [](const auto& track) { return track.second.queue.empty(); });
}

// Time left over at the end of an animation goes to the next. If a 1 second animation is followed
// by one of 0.5 and the time comes to 1.25, the first is applied at its end and the second at
// 0.25.
void Skeleton::advance(Track& track) {
    track.time += kStep * timeScale_;
    while (!track.queue.empty()) {
        const auto [animation, loop] = track.queue.front();
        if (!reached(track.time, animation->duration)) return apply(*animation, track.time);
        // The max keeps the time from going negative should reached() say yes slightly before the
        // end.
        track.time = std::max(track.time - animation->duration, 0.0);
        // An animation loops only while nothing waits behind it; otherwise it gives way at the end
        // of its round. If 1.2 seconds remain for a loop of 0.5, it goes on at 0.2.
        if (loop == Loop::Yes && track.queue.size() == 1) {
            track.time = std::fmod(track.time, animation->duration);
            return apply(*animation, track.time);
        }
        // The exact end pose is set before moving on, since the next animation may leave some of
        // these properties alone, and after the last one this pose stays.
        apply(*animation, animation->duration);
        track.queue.pop_front();
    }
}

void Skeleton::apply(const SkeletonData::Animation& animation, Seconds time) {
    using Property = SkeletonData::Timeline::Property;
    // Bone values are relative to the setup pose, not the current one: setup rotation 30 and value
    // 15 give 45 however often this runs. Scale multiplies, while color and picture replace.
    for (const auto& timeline : animation.timelines) {
        const glm::vec4 value = timeline.valueAt(static_cast<float>(time));
        const int i = timeline.target;
        switch (timeline.property) {
        case Property::Rotation: bones_[i].pose.rotation = data_->bones[i].setup.rotation + value.x; break;
        case Property::Translation: bones_[i].pose.position = data_->bones[i].setup.position + Vec2(value); break;
        case Property::Scale: bones_[i].pose.scale = data_->bones[i].setup.scale * Vec2(value); break;
        case Property::Color: slots_[i].color = value; break;
        case Property::Picture: slots_[i].picture = static_cast<int>(value.x); break;
        }
    }
}

// ---- The pose

Skeleton::Bone* Skeleton::findBone(std::string_view name) {
    return findNamed(bones_, name);
}

Skeleton::Slot* Skeleton::findSlot(std::string_view name) {
    return findNamed(slots_, name);
}

std::vector<Transform> Skeleton::boneTransforms() const {
    std::vector<Transform> transforms(bones_.size());
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const BonePose& pose = bones_[i].pose;
        const Transform own = placement(pose.position, pose.rotation, pose.scale);
        const int parent = data_->bones[i].parent;
        // One pass is enough only because a parent comes before its children in the list; a later
        // parent would still have an unset transform here.
        transforms[i] = parent == SkeletonData::kNone ? own : transforms[parent] * own;
    }
    return transforms;
}

Vec2 Skeleton::worldPosition(const Bone& bone) const {
    // The index comes from the address, so the bone must be an element of bones_, not a copy. The
    // result is in the skeleton's own space, without the node's transform.
    return boneTransforms().at(&bone - bones_.data())[2];
}

/// Back to front, each as a quad and its transform into the node's space.
template <class Visit>
void Skeleton::forEachPicture(Visit visit) const {
    const std::vector<Transform> transforms = boneTransforms();
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].picture == SkeletonData::kNone) continue;
        const auto& picture = data_->pictures[slots_[i].picture];
        visit(transforms[data_->slots[i].bone] * picture.placement,
              Quad{.box = Rect::around({0, 0}, picture.size), .part = picture.part, .tint = slots_[i].color});
    }
}

// Encloses the box of each picture on show, even one whose color is fully transparent.
Rect Skeleton::localBounds() const {
    Rect hull;
    forEachPicture(
        [&](const Transform& placed, const Quad& quad) { hull = hull.united(transformed(placed, quad.box)); });
    return hull;
}

void Skeleton::draw(Renderer& renderer, const Transform& transform, Tint tint) {
    // The quad is taken by value, so the node's tint colors this draw and leaves the slot as it
    // is.
    forEachPicture([&](const Transform& placed, Quad quad) {
        quad.tint *= tint;
        renderer.draw(image_, transform * placed, quad);
    });
}

} // namespace kelmorath
