#pragma once

#include "toolkit/scene_layer.h"

namespace kelmorath::beach {

/// The moving sea view that the beach scenes are built on. A scene adds its sky, then the fog and clouds, then its land
/// and water, then the fish and the boats; they all run by themselves from then on.
class SeasideBackdrop : public SceneLayer {
protected:
    /// A sky picture that hangs from the window's top edge.
    void addSky(const std::string& picture, int z);
    void addFogAndClouds(int z);
    void fish_movement();
    void boat_movement();
};

} // namespace kelmorath::beach
