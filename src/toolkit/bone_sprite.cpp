/*
 * Lets a picture ride on a skeleton's bone. Loading the picture makes the sprite a child of the
 * skeleton and schedules updates; each update then looks the bone up by name and copies its pose,
 * with the offsets applied. Since the lookup is repeated, a bone may be attached or changed at any
 * time.
 */
#include "toolkit/bone_sprite.h"

namespace kelmorath {

BoneSprite* BoneSprite::create(const std::string& file, Skeleton* skeleton) {
    // Holds the sprite only until this returns. On success the skeleton's child list keeps it
    // alive behind the raw pointer; on failure it is destroyed here.
    const auto sprite = create();
    return sprite->initWithFile(file, skeleton) ? sprite.get() : nullptr;
}

BoneSprite* BoneSprite::create(const std::string& file, const Rect& part, Skeleton* skeleton) {
    const auto sprite = create();
    return sprite->initWithFile(file, part, skeleton) ? sprite.get() : nullptr;
}

bool BoneSprite::initWithFile(const std::string& file, Skeleton* skeleton) {
    setPicture(file);
    if (width() == 0) return false;
    skeleton->addChild(shared(this));
    scheduleUpdate();
    return true;
}

bool BoneSprite::initWithFile(const std::string& file, const Rect& part, Skeleton* skeleton) {
    if (!initWithFile(file, skeleton)) return false;
    setTextureRect(part);
    return true;
}

void BoneSprite::AttachBone(std::string name, float offsetX, float offsetY) {
    AttachBone(std::move(name));
    SetOffsetPosition(offsetX, offsetY);
}

void BoneSprite::AttachBone(std::string name, float offsetX, float offsetY, float offsetScaleX, float offsetScaleY,
                            float offsetRotation) {
    AttachBone(std::move(name));
    // Replaces the whole offset, while the shorter overload leaves scale and rotation as they
    // were.
    offset_ = {{offsetX, offsetY}, offsetRotation, {offsetScaleX, offsetScaleY}};
}

Skeleton::Bone* BoneSprite::GetBone() const {
    Skeleton* skeleton = getSkeletonNode();
    return skeleton ? skeleton->findBone(boneName_) : nullptr;
}

void BoneSprite::update(float /*dt*/) {
    const Skeleton::Bone* bone = GetBone();
    if (!bone) return;
    // Crossed: a bone lies along x, and its picture stands upright.
    if (followsScale_) setScale(bone->pose.scale.y + offset_.scale.y, bone->pose.scale.x + offset_.scale.x);
    // Subtracted, as the two turn in opposite senses: a bone at 30 with an offset of 10 gives -20.
    if (followsRotation_) setRotation(offset_.rotation - bone->pose.rotation);
    if (followsPosition_) setPosition(getSkeletonNode()->worldPosition(*bone) + offset_.position);
}

} // namespace kelmorath
