#include "engine/skeleton/skeleton_data.h"

#include "engine/files/assets.h"
#include "engine/files/ranges.h"
#include "engine/log.h"
#include "engine/render/texture.h"

#include <fmt/core.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

namespace kelmorath {
namespace {

using nlohmann::json;
using Timeline = SkeletonData::Timeline;

/// In points from the skeleton's origin, which no bone or picture passes in any pose that its animations give.
constexpr float kFarthest = 1e6;

float number(const json& value, Range range) {
    return range.check(value.get<double>());
}

float member(const json& object, const char* key, float absent, Range range) {
    return object.contains(key) ? number(object.at(key), range) : absent;
}

/// The member, or an empty value to loop over if there is none.
const json& optional(const json& object, const char* key) {
    // Never destroyed, as no constant that the frame loop reads: it may still be running as the process exits.
    static const auto& kAbsent = *new const json;
    return object.contains(key) ? object.at(key) : kAbsent;
}

/// The entries of a list by name, so that a name is found, and a new one checked, in constant time however long the
/// list.
using Names = std::unordered_map<std::string, int>;

int indexOf(const Names& names, const std::string& name) {
    const auto found = names.find(name);
    if (found == names.end()) throw std::runtime_error("nothing is named \"" + name + '"');
    return found->second;
}

/// The name of an entry that is added to the list as its `index`, which no entry of it has yet.
std::string unique(Names& names, const json& name, std::size_t index) {
    std::string text = name.get<std::string>();
    if (!names.emplace(text, static_cast<int>(index)).second)
        throw std::runtime_error('"' + text + "\" is named twice");
    return text;
}

glm::vec4 numbers(const json& array, std::size_t first, int count, Range range) {
    glm::vec4 value{};
    for (int i = 0; i < count; ++i) value[i] = number(array.at(first + i), range);
    return value;
}

/// Fills skeleton data from its two files. Throws where one of them makes no sense.
class Reader {
public:
    explicit Reader(std::string atlasFile) : atlasFile_(std::move(atlasFile)) {}

    void readAtlas(const json& atlas) {
        data.image = atlas.at("image").get<std::string>();
        if (data.image.empty()) throw std::runtime_error("it names no image");
        data.image = fileBeside(atlasFile_, data.image);
        const auto picture = textures().get(data.image);
        data.imageMissing = picture->missing();
        const Vec2 pictureSize = picture->size();
        imageSize_ = glm::max(pictureSize, 1.F);
        for (const auto& [name, region] : atlas.at("regions").items()) {
            regions_[name] = clipped(name, numbers(region, 0, 4, kLength), pictureSize);
        }
    }

    void readSkeleton(const json& skeleton) {
        for (const json& bone : skeleton.at("bones")) readBone(bone);
        if (data.bones.empty()) throw std::runtime_error("it has no bones");
        for (const auto& [name, picture] : optional(skeleton, "pictures").items()) readPicture(name, picture);
        for (const json& slot : optional(skeleton, "slots")) readSlot(slot);
        for (const json& animation : optional(skeleton, "animations")) readAnimation(animation);
        checkReach();
    }

    SkeletonData data;

private:
    static BonePose poseOf(const json& object) {
        return {{member(object, "x", 0, kLength), member(object, "y", 0, kLength)},
                member(object, "rotation", 0, kAngle),
                {member(object, "scale_x", 1, kScale), member(object, "scale_y", 1, kScale)}};
    }

    /// The part of a region of x, y, width and height that lies in its picture. Not for a picture that is missing,
    /// which is reported by itself.
    glm::vec4 clipped(const std::string& name, glm::vec4 region, Vec2 picture) const {
        if (picture.x <= 0 || picture.y <= 0) return region;
        const Vec2 from = glm::clamp(Vec2(region), Vec2(0), picture);
        const Vec2 to = glm::clamp(Vec2(region) + Vec2(region[2], region[3]), from, picture);
        const glm::vec4 inside(from, to - from);
        if (inside != region) logLine(R"("{}": the region "{}" is clipped to its picture)", atlasFile_, name);
        return inside;
    }

    /// A scale multiplies the reach of what hangs from its bone, so a chain of small ones could still leave every
    /// float behind.
    void checkReach() const {
        // Of each bone, the farthest that a key moves it and the most that one scales it.
        std::vector<float> moved(data.bones.size(), 0);
        std::vector<float> scaled(data.bones.size(), 1);
        for (const SkeletonData::Animation& animation : data.animations) {
            for (const Timeline& timeline : animation.timelines) {
                for (const Timeline::Key& key : timeline.keys) {
                    const auto bone = static_cast<std::size_t>(timeline.target);
                    if (timeline.property == Timeline::Property::Translation) {
                        moved[bone] = std::max(moved[bone], glm::length(Vec2(key.value)));
                    } else if (timeline.property == Timeline::Property::Scale) {
                        scaled[bone] = std::max({scaled[bone], std::abs(key.value.x), std::abs(key.value.y)});
                    }
                }
            }
        }
        std::vector<float> reach(data.bones.size());
        std::vector<float> stretch(data.bones.size());
        for (std::size_t i = 0; i < data.bones.size(); ++i) {
            const SkeletonData::Bone& bone = data.bones[i];
            const bool root = bone.parent == SkeletonData::kNone;
            const float carried = root ? 1 : stretch[bone.parent];
            reach[i] = (root ? 0 : reach[bone.parent]) + carried * (glm::length(bone.setup.position) + moved[i]);
            stretch[i] = carried * std::max(std::abs(bone.setup.scale.x), std::abs(bone.setup.scale.y)) * scaled[i];
            if (!(reach[i] + stretch[i] * pictureReach_ <= kFarthest)) {
                throw std::runtime_error(fmt::format("\"{}\" may reach farther than {} points", bone.name, kFarthest));
            }
        }
    }

    int pictureIndex(const json& name) const {
        return name.is_null() ? SkeletonData::kNone : pictures_.at(name.get<std::string>());
    }

    void readBone(const json& bone) {
        const json& parent = optional(bone, "parent");
        const int parentIndex = parent.is_null() ? SkeletonData::kNone : indexOf(bones_, parent);
        data.bones.push_back({unique(bones_, bone.at("name"), data.bones.size()), parentIndex, poseOf(bone)});
    }

    void readPicture(const std::string& name, const json& picture) {
        const glm::vec4 region = regions_.at(picture.at("region").get<std::string>());
        const Vec2 size{region[2], region[3]};
        const BonePose pose = poseOf(picture);
        Vec2 shown{member(picture, "width", size.x, kLength), member(picture, "height", size.y, kLength)};
        // However it is stretched, an empty region shows nothing.
        if (size.x <= 0 || size.y <= 0) shown = {};
        pictureReach_ = std::max(pictureReach_, glm::length(pose.position) + glm::length(shown) / 2);
        pictures_[name] = static_cast<int>(data.pictures.size());
        data.pictures.push_back({placement(pose.position, pose.rotation),
                                 shown,
                                 {Vec2(region.x, imageSize_.y - region.y - size.y) / imageSize_, size / imageSize_}});
    }

    void readSlot(const json& slot) {
        data.slots.push_back({unique(slots_, slot.at("name"), data.slots.size()), indexOf(bones_, slot.at("bone")),
                              pictureIndex(optional(slot, "picture")),
                              slot.contains("color") ? numbers(slot.at("color"), 0, 4, kShade) : Tint(1)});
    }

    void readAnimation(const json& source) {
        SkeletonData::Animation animation{source.at("name"), number(source.at("duration"), kTime)};
        if (animation.duration <= 0) throw std::runtime_error('"' + animation.name + "\" takes no time");
        const auto readKeys = [&](const json& keys, Timeline::Property property, int target, int values,
                                  Range range = {}) {
            Timeline timeline{property, target};
            for (const json& key : keys) {
                const bool picture = property == Timeline::Property::Picture;
                const glm::vec4 value =
                    picture ? glm::vec4(pictureIndex(key.at(1)), 0, 0, 0) : numbers(key, 1, values, range);
                timeline.keys.push_back({number(key.at(0), kTime), value});
            }
            std::ranges::stable_sort(timeline.keys, {}, &Timeline::Key::time);
            if (!timeline.keys.empty()) animation.timelines.push_back(std::move(timeline));
        };
        for (const auto& [name, lists] : optional(source, "bones").items()) {
            const int bone = indexOf(bones_, name);
            readKeys(optional(lists, "rotation"), Timeline::Property::Rotation, bone, 1, kAngle);
            readKeys(optional(lists, "translation"), Timeline::Property::Translation, bone, 2, kLength);
            readKeys(optional(lists, "scale"), Timeline::Property::Scale, bone, 2, kScale);
        }
        for (const auto& [name, lists] : optional(source, "slots").items()) {
            const int slot = indexOf(slots_, name);
            readKeys(optional(lists, "color"), Timeline::Property::Color, slot, 4, kShade);
            readKeys(optional(lists, "picture"), Timeline::Property::Picture, slot, 1);
        }
        data.animations.push_back(std::move(animation));
    }

    std::string atlasFile_;
    Vec2 imageSize_{};
    std::map<std::string, glm::vec4> regions_;
    std::map<std::string, int> pictures_;
    Names bones_, slots_;
    /// The farthest that a corner of a picture lies from its bone.
    float pictureReach_ = 0;
};

/// Whether the arrays and objects of the JSON nest no deeper. Looked for in one pass before it is parsed, since the
/// parser's callback, which could tell, looks over the whole array around each object that ends in it.
bool nestsWithin(std::string_view text, int deepest) {
    int depth = 0;
    bool quoted = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char next = text[at];
        if (quoted) {
            if (next == '\\') ++at;
            quoted = next != '"';
        } else if (next == '"') {
            quoted = true;
        } else if ((next == '[' || next == '{') && ++depth > deepest) {
            return false;
        } else if (next == ']' || next == '}') {
            --depth;
        }
    }
    return true;
}

bool read(const std::string& file, const FileSize& size, Reader& reader, void (Reader::*part)(const json&)) {
    const auto text = assets().read(file, size);
    if (!text) return false;
    try {
        if (!nestsWithin(*text, kDeepestNesting)) {
            throw std::runtime_error(fmt::format("nested deeper than {}", kDeepestNesting));
        }
        (reader.*part)(json::parse(*text));
        return true;
    } catch (const std::exception& error) {
        assets().reportMissing(file, error.what());
        return false;
    }
}

} // namespace

glm::vec4 Timeline::valueAt(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end() || property == Property::Picture) return last.value;
    return glm::mix(last.value, next->value, (time - last.time) / (next->time - last.time));
}

std::shared_ptr<const SkeletonData> SkeletonData::load(const std::string& jsonFile, const std::string& atlasFile) {
    const auto parse = [&] {
        Reader reader(atlasFile);
        if (!read(atlasFile, kAtlasFile, reader, &Reader::readAtlas) ||
            !read(jsonFile, kSkeletonFile, reader, &Reader::readSkeleton)) {
            reader.data = {};
        }
        reader.data.file = jsonFile;
        return std::make_shared<const SkeletonData>(std::move(reader.data));
    };
    // The parts of the pictures are fractions of the image's size, which is known once the image is there.
    const auto lacksItsImage = [](const SkeletonData& data) {
        return data.imageMissing && !textures().get(data.image)->missing();
    };
    return parsedSkeletons().load({jsonFile, atlasFile}, parse, lacksItsImage);
}

const SkeletonData::Animation* SkeletonData::findAnimation(std::string_view name) const {
    const auto found = std::ranges::find(animations, name, &Animation::name);
    return found == animations.end() ? nullptr : &*found;
}

std::size_t SkeletonData::heldBytes() const {
    std::size_t bytes = heapBytes(file) + heapBytes(image) + heapBytes(bones) + heapBytes(pictures) + heapBytes(slots) +
                        heapBytes(animations);
    for (const Bone& bone : bones) bytes += heapBytes(bone.name);
    for (const Slot& slot : slots) bytes += heapBytes(slot.name);
    for (const Animation& animation : animations) {
        bytes += heapBytes(animation.name) + heapBytes(animation.timelines);
        for (const Timeline& timeline : animation.timelines) bytes += heapBytes(timeline.keys);
    }
    return bytes;
}

} // namespace kelmorath
