#pragma once

#include "engine/scene/node.h"
#include "engine/skeleton/skeleton_data.h"

#include <deque>
#include <map>
#include <optional>

namespace kelmorath {

class Texture;

/// A jointed figure. Its origin is the node's position, and its box is that of its posed pictures.
class Skeleton : public Node {
public:
    /// Bones and slots belong to this instance. What is set by hand lasts until an animation keys it.
    struct Bone {
        std::string_view name;
        BonePose pose;
    };
    struct Slot {
        std::string_view name;
        Tint color;
        int picture;
    };

    /// What a track is playing.
    struct Playing {
        std::string_view name;
        Seconds duration;
        bool hasNext;
    };

    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *data_; }

    // ---- Tracks. A higher one overrides a lower. An unknown animation is reported as missing and changes nothing.

    /// Plays it now, and drops the track's queue.
    void setAnimation(int track, std::string_view name, Loop loop = Loop::No);
    /// Plays it after what is queued; behind a loop, at the end of the current pass; on an empty track, now.
    void addAnimation(int track, std::string_view name, Loop loop = Loop::No);
    /// The pose stays.
    void clearTrack(int track) { tracks_.erase(track); }
    /// Nothing once an animation that does not loop has ended.
    std::optional<Playing> current(int track) const;
    /// The animation on the highest track; empty if there is none.
    std::string_view animation() const;
    void setTimeScale(float timeScale) { timeScale_ = timeScale; }

    // ---- The pose

    /// In the order of the data.
    std::span<Bone> bones() { return bones_; }
    std::span<Slot> slots() { return slots_; }
    Bone* findBone(std::string_view name);
    Slot* findSlot(std::string_view name);
    /// Where a bone of this skeleton is, in the node's own space.
    Vec2 worldPosition(const Bone& bone) const;
    void setSlotsToSetupPose();

    /// A number that the game may keep with the skeleton.
    int userValue = 0;

protected:
    void animate() override;
    void draw(Renderer& renderer, const Transform& transform, Tint tint) override;
    Rect localBounds() const override;

private:
    struct Entry {
        const SkeletonData::Animation* animation;
        Loop loop;
    };
    struct Track {
        std::deque<Entry> queue; ///< the first is playing
        Seconds time = 0;
    };

    const SkeletonData::Animation* findOrReport(std::string_view name) const;
    void advance(Track& track);
    void apply(const SkeletonData::Animation& animation, Seconds time);
    std::vector<Transform> boneTransforms() const;
    template <class Visit>
    void forEachPicture(Visit visit) const;

    std::shared_ptr<const SkeletonData> data_;
    std::shared_ptr<Texture> image_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::map<int, Track> tracks_;
    float timeScale_ = 1;
};

} // namespace kelmorath
