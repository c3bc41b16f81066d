#include "engine/skeleton/skeleton_data.h"

#include "engine/files/assets.h"
#include "engine/render/texture.h"

#include <glm/common.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>

namespace kelmorath {
namespace {

using nlohmann::json;
using Timeline = SkeletonData::Timeline;

/// The member, or an empty value to loop over if there is none.
const json& optional(const json& object, const char* key) {
    static const json kAbsent;
    return object.contains(key) ? object.at(key) : kAbsent;
}

template <class Named>
int indexOf(const std::vector<Named>& list, const std::string& name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    if (found == list.end()) throw std::runtime_error("nothing is named \"" + name + '"');
    return static_cast<int>(found - list.begin());
}

glm::vec4 numbers(const json& array, std::size_t first, int count) {
    glm::vec4 value{};
    for (int i = 0; i < count; ++i) value[i] = array.at(first + i).get<float>();
    return value;
}

/// Fills skeleton data from its two files. Throws where one of them makes no sense.
class Reader {
public:
    void readAtlas(const json& atlas) {
        data.image = atlas.at("image").get<std::string>();
        if (data.image.empty()) throw std::runtime_error("it names no image");
        imageSize_ = glm::max(textures().get(data.image)->size(), 1.F);
        for (const auto& [name, region] : atlas.at("regions").items()) regions_[name] = numbers(region, 0, 4);
    }

    void readSkeleton(const json& skeleton) {
        for (const json& bone : skeleton.at("bones")) readBone(bone);
        if (data.bones.empty()) throw std::runtime_error("it has no bones");
        for (const auto& [name, picture] : optional(skeleton, "pictures").items()) readPicture(name, picture);
        for (const json& slot : optional(skeleton, "slots")) readSlot(slot);
        for (const json& animation : optional(skeleton, "animations")) readAnimation(animation);
    }

    SkeletonData data;

private:
    static BonePose poseOf(const json& object) {
        return {{object.value("x", 0.F), object.value("y", 0.F)},
                object.value("rotation", 0.F),
                {object.value("scale_x", 1.F), object.value("scale_y", 1.F)}};
    }

    int pictureIndex(const json& name) const {
        return name.is_null() ? SkeletonData::kNone : pictures_.at(name.get<std::string>());
    }

    void readBone(const json& bone) {
        const json& parent = optional(bone, "parent");
        data.bones.push_back(
            {bone.at("name"), parent.is_null() ? SkeletonData::kNone : indexOf(data.bones, parent), poseOf(bone)});
    }

    void readPicture(const std::string& name, const json& picture) {
        const glm::vec4 region = regions_.at(picture.at("region").get<std::string>());
        const Vec2 size{region[2], region[3]};
        const BonePose pose = poseOf(picture);
        pictures_[name] = static_cast<int>(data.pictures.size());
        data.pictures.push_back({placement(pose.position, pose.rotation),
                                 {picture.value("width", size.x), picture.value("height", size.y)},
                                 {Vec2(region.x, imageSize_.y - region.y - size.y) / imageSize_, size / imageSize_}});
    }

    void readSlot(const json& slot) {
        data.slots.push_back({slot.at("name"), indexOf(data.bones, slot.at("bone")),
                              pictureIndex(optional(slot, "picture")),
                              slot.contains("color") ? numbers(slot.at("color"), 0, 4) : Tint(1)});
    }

    void readAnimation(const json& source) {
        SkeletonData::Animation animation{source.at("name"), source.at("duration")};
        if (animation.duration <= 0) throw std::runtime_error('"' + animation.name + "\" takes no time");
        const auto readKeys = [&](const json& keys, Timeline::Property property, int target, int values) {
            Timeline timeline{property, target};
            for (const json& key : keys) {
                const bool picture = property == Timeline::Property::Picture;
                timeline.keys.push_back(
                    {key.at(0), picture ? glm::vec4(pictureIndex(key.at(1)), 0, 0, 0) : numbers(key, 1, values)});
            }
            std::ranges::stable_sort(timeline.keys, {}, &Timeline::Key::time);
            if (!timeline.keys.empty()) animation.timelines.push_back(std::move(timeline));
        };
        for (const auto& [name, lists] : optional(source, "bones").items()) {
            const int bone = indexOf(data.bones, name);
            readKeys(optional(lists, "rotation"), Timeline::Property::Rotation, bone, 1);
            readKeys(optional(lists, "translation"), Timeline::Property::Translation, bone, 2);
            readKeys(optional(lists, "scale"), Timeline::Property::Scale, bone, 2);
        }
        for (const auto& [name, lists] : optional(source, "slots").items()) {
            const int slot = indexOf(data.slots, name);
            readKeys(optional(lists, "color"), Timeline::Property::Color, slot, 4);
            readKeys(optional(lists, "picture"), Timeline::Property::Picture, slot, 1);
        }
        data.animations.push_back(std::move(animation));
    }

    Vec2 imageSize_{};
    std::map<std::string, glm::vec4> regions_;
    std::map<std::string, int> pictures_;
};

bool read(const std::string& file, Reader& reader, void (Reader::*part)(const json&)) {
    const auto text = assets().read(file);
    if (!text) return false;
    try {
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
    Reader reader;
    if (!read(atlasFile, reader, &Reader::readAtlas) || !read(jsonFile, reader, &Reader::readSkeleton)) {
        reader.data = {};
    }
    reader.data.file = jsonFile;
    return std::make_shared<SkeletonData>(std::move(reader.data));
}

const SkeletonData::Animation* SkeletonData::findAnimation(std::string_view name) const {
    const auto found = std::ranges::find(animations, name, &Animation::name);
    return found == animations.end() ? nullptr : &*found;
}

} // namespace kelmorath
