#pragma once

#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton.h"

namespace kelmorath {

/// A child of a skeleton that follows one of its bones. With no bone, or an unknown one, it stays where it is.
class BoneSprite final : public Sprite {
public:
    using Sprite::Sprite;

    /// Null if the picture cannot be loaded.
    static BoneSprite* create(const std::string& file, Skeleton* skeleton);
    /// Of a rectangle of the picture, in pixels from its top left corner.
    static BoneSprite* create(const std::string& file, const Rect& part, Skeleton* skeleton);
    static std::shared_ptr<BoneSprite> create() { return makeNode<BoneSprite>(); }

    /// Takes the picture and joins the skeleton. False if the picture cannot be loaded.
    bool initWithFile(const std::string& file, Skeleton* skeleton);
    bool initWithFile(const std::string& file, const Rect& part, Skeleton* skeleton);

    void AttachBone(std::string name) { boneName_ = std::move(name); }
    void AttachBone(std::string name, float offsetX, float offsetY);
    void AttachBone(std::string name, float offsetX, float offsetY, float offsetScaleX, float offsetScaleY,
                    float offsetRotation);

    Skeleton* getSkeletonNode() const { return dynamic_cast<Skeleton*>(parent()); }
    Skeleton::Bone* GetBone() const;

    void SetOffsetPosition(float x, float y) { offset_.position = {x, y}; }
    void SetOffsetRotation(float degrees) { offset_.rotation = degrees; }
    void SetOffsetScaleX(float x) { offset_.scale.x = x; }
    void SetOffsetScaleY(float y) { offset_.scale.y = y; }
    float GetOffsetX() const { return offset_.position.x; }
    float GetOffsetY() const { return offset_.position.y; }
    float GetOffsetRotation() const { return offset_.rotation; }
    float GetOffsetScaleX() const { return offset_.scale.x; }
    float GetOffsetScaleY() const { return offset_.scale.y; }

    void CanUpdateScaling(bool follow) { followsScale_ = follow; }
    void CanUpdateRotation(bool follow) { followsRotation_ = follow; }
    void CanUpdatePosition(bool follow) { followsPosition_ = follow; }
    bool GetAttachedScaling() const { return followsScale_; }
    bool GetAttachedRotation() const { return followsRotation_; }
    bool GetAttachedPosition() const { return followsPosition_; }

    // Kept for the owner; the sprite itself does not act on them.
    void SetTrack(int track) { track_ = track; }
    int GetTrack() const { return track_; }
    void SetForcedVisibility(bool forced) { forcedVisibility_ = forced; }
    bool GetForcedVisibility() const { return forcedVisibility_; }
    void ExcludedAnimationInList(std::string name) { excludedAnimations_.push_back(std::move(name)); }

private:
    void update(float dt) override;

    std::string boneName_;
    BonePose offset_{.scale = {0, 0}};
    bool followsScale_ = true;
    bool followsRotation_ = true;
    bool followsPosition_ = true;
    int track_ = 0;
    bool forcedVisibility_ = false;
    std::vector<std::string> excludedAnimations_;
};

} // namespace kelmorath
