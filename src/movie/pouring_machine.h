#pragma once

#include "engine/scene/particle_system.h"
#include "movie/outing_scene.h"

#include <span>

namespace kelmorath::movie {

/// The machine behind the flavour and the juice: tap one of seven spouts, for good, and hold a vessel under it.
class PouringMachine : public OutingScene {
public:
    /// Its heights and its position are given without the machine's offset.
    struct Spout {
        Vec2 position;
        const char* stream;
        float streamShift; ///< to the right of the spout
        float streamHeight;
        float streamScale;
        float vesselHeight;
        float vesselScale;
    };

    struct Model {
        int* choice; ///< the global that takes the spout's number, from 1
        Vec2 machineOffset;
        const char* picture;
        Vec2 position;
        std::span<const Spout> spouts;
        const char* restingSpout; ///< a format for the spout's number
        const char* pouringSpout;
        const char* pourClip;
        int streamZ;
        float trayWaitsAt;
        SceneId next;
        Transition transition;
    };

protected:
    static constexpr Seconds kPourTime = 2.0;

    explicit PouringMachine(const Model& model) : OutingScene("Tap Button.mp3"), model_(model) {}

    /// All but the vessels.
    void buildMachine();
    /// A spout has been chosen, and the tray is on its way.
    virtual void bringVessels() = 0;
    /// A touch that no spout took.
    virtual void pressVessels() = 0;
    /// The pour begins.
    virtual void fillVessel() = 0;

    /// Moves in along with the tray.
    static void slideIn(Node* vessel, float distance);
    Vec2 chosenSpoutPosition() const { return chosenSpout()->position(); }
    Target underSpout() const { return {chosenSpoutPosition() - Vec2(0, 150)}; }
    /// Settles the vessel under the spout, pours, and moves on to the next scene.
    void pourInto(Node* vessel, Node* shadow);

private:
    void onPress() final;
    void choose(int number);
    void startPour();
    void endPour();
    Sprite* chosenSpout() const { return spouts[*model_.choice - 1]; }
    const Spout& chosenRow() const { return model_.spouts[*model_.choice - 1]; }

    const Model& model_;
    std::vector<Sprite*> spouts;
    std::vector<HintAnimation*> spoutArrows;
    Sprite* tray = nullptr;
    ParticleSystem* pourParticles = nullptr;
};

} // namespace kelmorath::movie
