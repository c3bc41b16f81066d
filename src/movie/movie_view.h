#pragma once

#include "engine/audio/audio.h"
#include "engine/starting_values.h"
#include "movie/customers.h"
#include "movie/outing_scene.h"

#include <array>

namespace kelmorath::movie {

/// The clip that goes with a viewer's animation.
inline EffectId TagAnimation = startsAt(TagAnimation, 0);

/// The cinema hall, where the outing ends: hand the boy and Ellena their 3D glasses, the popcorn and the juice.
class MovieView final : public OutingScene {
private:
    /// In the order in which they are served. The boy and Ellena take turns.
    enum Item { kBoysGlasses, kEllenasGlasses, kPopcorn, kJuice };

    struct Serving {
        Sprite* dish = nullptr;
        Sprite* item = nullptr;
        Sprite* shadow = nullptr;
    };

    struct Viewer {
        Skeleton* skeleton;
        Character character;
        /// What the names of its animations' clips start with; null for one who is silent.
        const char* voice = nullptr;
        std::string lastVoicedAnimation;
    };

    void init() override;
    void Create_PlayArea();
    void addServings();
    void addViewers();
    void addPicturedViewers();
    void Start_Vocal() override;
    void RandomAnimation();
    static void voiceAnimation(Viewer& viewer);

    void serve(Item item, Seconds wait, Seconds duration);
    void onPress() override;
    void pickUp(Item item);
    void give(Item item);
    void eatPopcorn();
    void drinkJuice();
    void endOuting();

    std::array<Serving, 4> servings;
    std::vector<Viewer> viewers;
    Skeleton* boy = nullptr;
    Skeleton* ellena = nullptr;
};

} // namespace kelmorath::movie
