/*
 * Keeps the details of one burst in fields until a timer plays its sound and adds its particles.
 */
#include "toolkit/particle_setup.h"

#include "engine/audio/audio.h"
#include "toolkit/factories.h"
#include "toolkit/layout.h"

namespace kelmorath {

void ParticleSetup::ResetParticle(bool phaseComplete, Vec2 position, Seconds wait) {
    // The timer takes no arguments, so a later call also replaces what a pending burst would have
    // read.
    phaseComplete_ = phaseComplete;
    position_ = position;
    scheduleOnce(&ParticleSetup::ResetTimer, wait);
}

void ParticleSetup::ResetTimer() {
    if (phaseComplete_) {
        audio().playEffect("PARTICLE.mp3");
        stretch(*AddParticle(this, "PhaseCompleteParticle.plist", {windowCenter().x, 100}, false, false, 9990));
    } else {
        audio().playEffect("PARTICLE 1.mp3");
        stretch(*AddParticle(this, "ToolCompleteParticle.plist", position_, false, false, 10000));
    }
}

} // namespace kelmorath
