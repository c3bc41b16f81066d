#pragma once

#include "engine/clock.h"
#include "engine/files/parsed_files.h"
#include "engine/geometry.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kelmorath {

/// A bone's place in its parent's space.
struct BonePose {
    Vec2 position{};
    float rotation = 0; ///< counter-clockwise degrees
    Vec2 scale{1, 1};
};

/// What a skeleton's JSON and atlas files hold (docs/asset-formats.md). Shared by its instances, and never changed.
struct SkeletonData {
    static constexpr int kNone = -1;

    struct Bone {
        std::string name;
        int parent = kNone;
        BonePose setup;
    };

    struct Picture {
        Transform placement;
        Vec2 size;
        Rect part; ///< of the atlas's image
    };

    struct Slot {
        std::string name;
        int bone = 0;
        int picture = kNone;
        Tint color{1};
    };

    /// The keys of one property of one bone or slot.
    struct Timeline {
        enum class Property { Rotation, Translation, Scale, Color, Picture };
        struct Key {
            float time;
            glm::vec4 value;
        };

        Property property;
        int target;
        std::vector<Key> keys;

        glm::vec4 valueAt(float time) const;
    };

    struct Animation {
        std::string name;
        Seconds duration;
        std::vector<Timeline> timelines;
    };

    /// Without bones if a file is missing or damaged, which is reported. The files are parsed once, and again only once
    /// one may have changed, or once the image that was missing is there. On the frame loop.
    static std::shared_ptr<const SkeletonData> load(const std::string& jsonFile, const std::string& atlasFile);

    const Animation* findAnimation(std::string_view name) const;
    /// What it holds on the heap beyond itself.
    std::size_t heldBytes() const;

    std::string file;
    std::string image; ///< the atlas's
    /// The image could not be read, so that no picture has its part of it; a later load may find it.
    bool imageMissing = false;
    std::vector<Bone> bones;
    std::vector<Picture> pictures;
    std::vector<Slot> slots;
    std::vector<Animation> animations;
};

/// The engine's skeletons, by their JSON and atlas files, kept for as long as it lives.
using ParsedSkeletons = ParsedFiles<SkeletonData, 2>;
ParsedSkeletons& parsedSkeletons();

} // namespace kelmorath
