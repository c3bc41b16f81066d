#pragma once

#include "engine/scene/scene.h"

namespace kelmorath {

/// The layer that celebrates, with a burst of particles and its sound.
class ParticleSetup final : public Layer {
public:
    /// A scene of its own; scenes add the layer over themselves instead.
    static std::shared_ptr<Scene> scene() { return Scene::showing<ParticleSetup>(); }

    /// Schedules one burst, in place of any that is pending: the large one at the bottom of the screen when a phase is
    /// complete, otherwise a small one at `position`.
    void ResetParticle(bool phaseComplete, Vec2 position, Seconds wait);

private:
    void ResetTimer();

    bool phaseComplete_ = false;
    Vec2 position_{};
};

} // namespace kelmorath
