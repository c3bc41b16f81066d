#pragma once

#include "helper/repairs/repair_scene.h"

namespace kelmorath::helper {

/// "Watering Plant": four pours bring a wilted flower back.
class Phase12 final : public RepairScene {
public:
    Phase12();

private:
    /// The latest pour, by what it does to the plant.
    enum class Pour { None, Swelling, Budding, Lifting, Blooming, Repaired = 100 };

    void buildScene() override;
    void buildCloseUp();
    void openWorkHook() override;
    void Character_Create();

    void onWorkTouched() override;
    void pour();
    void Start_WaterCan_Action();
    void Leaf_Change();
    void changeLeaf(const char* picture, Vec2 anchor, Vec2 position);
    void Stop_WaterCan_Action();
    void finishPlant();
    void celebrationHook() override;

    Pour workStep = Pour::None;
    bool pouring = false;

    Sprite* potShadow = nullptr;
    Sprite* pot = nullptr;
    Sprite* workBackground = nullptr;
    Sprite* closeUpPotShadow = nullptr;
    Sprite* leaf = nullptr;
    Sprite* wateringTarget = nullptr;
    ParticleSystem* water = nullptr;
    Skeleton* boy = nullptr;
    /// Never seen: it runs a pour's timeline.
    Sprite* pourMarker = nullptr;
};

} // namespace kelmorath::helper
