#pragma once

#include "toolkit/scene_layer.h"

namespace kelmorath::helper {

/// The son, put together from part pictures, with blinking eyes. Call one of the two builders, once.
class Main_Character final : public SceneLayer {
public:
    enum Stance { Facing = 1, InProfile = 2 };

    /// As he waits for his tool. Any other type leaves the layers empty.
    void Character_Create(int type);
    /// As he stands when the job is done. Boy 1 is the only one.
    void Character_Boy(int n);

private:
    void createLayers(Node* parent, int handZ, Vec2 offset, float scale);
    void buildFacing();
    void buildProfile();

    Layer* figureRoot = nullptr;
    Layer* bodyLayer = nullptr;
    Layer* headLayer = nullptr;
    Layer* faceLayer = nullptr;
    Layer* handLayer = nullptr;
};

} // namespace kelmorath::helper
