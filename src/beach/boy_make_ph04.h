/*
 * Keeps the state of the castle-building scene, whose methods are split between building it and
 * playing it. Two step fields say what a touch may do, and currentTier picks the tier that is
 * worked on. The pointers are filled by init and by the timers it sets, so the touch methods
 * depend on these having run.
 */
#pragma once

#include "beach/castle_boy.h"
#include "beach/castle_tiers.h"
#include "beach/design_panel.h"
#include "beach/paint_view.h"
#include "beach/seaside_backdrop.h"
#include "beach/tier_sand.h"
#include "navigation/overlays.h"
#include "toolkit/hint_animation.h"
#include "toolkit/particle_setup.h"

namespace kelmorath::beach {

/// The sand castle: heap up three spadefuls, water them, pick and scrape free each of three tiers, and paint a flag.
class BoyMake_ph04 final : public SeasideBackdrop {
private:
    // Waiting, Carried and Dropping go round once for each spadeful. After that ReadyToScrape and
    // Scraping alternate until the third tier is free, and CastleReady ends the work with the
    // spade. A spade let go too early returns from Carried to Waiting.
    enum class SpadeStep { Waiting, Carried, Dropping, ReadyToScrape, Scraping, CastleReady };
    // Letting go takes the bucket from Carried back to Ready; Poured is final.
    enum class BucketStep { Hidden, Ready, Carried, Poured };

    static constexpr Vec2 kSpadePlace = raised({928, 133});
    static constexpr Vec2 kBucketPlace{912, 271};
    static constexpr int kToolZ = 12;

    // ---- Building the scene (boy_make_ph04_scenery.cpp)
    void init() override;
    void setBackground();
    void addShore();
    void addFoliage();
    void CastelCreate();
    void addWetSand();
    void addSpade();
    void addBucket();
    void startView();
    void CrystalPanelCreate();
    void paintViewCreate();

    // ---- Playing it (boy_make_ph04.cpp)
    bool onTouchesBegan(const Touch& touch) override;
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    void carry(Sprite* tool, Vec2 lift);
    void springBack(Sprite* tool, Vec2 home);

    void pickSpade();
    void dropSpadeful();
    void resetSpadeTool();
    void offerBucket();

    void pickBucket();
    void pourWater();
    void renderVisible();

    void pickDesign(int design);
    void randum_voice();
    void play_sound() { praiseSoundId = 0; }

    void startScraping();
    void scrape(Vec2 previousPoint);
    void pauseScraping();
    void SetSound_Spade();
    void finishTier();

    void callPaintScreen();
    void hoistFlag(std::shared_ptr<Texture> photo);
    void LevelComplete();

    SpadeStep castleStep = SpadeStep::Waiting;
    BucketStep bucketStep = BucketStep::Hidden;
    /// The number of the spadeful in hand.
    int heapLoads = 1;
    // Zero until the first design is picked, then 1 to 3 from the top. The tier arrays below are
    // read at this number minus 1.
    int currentTier = 0;
    // Zero means that no praise is sounding. pickDesign draws a new one only then, and play_sound
    // puts the zero back when the praise's length is over.
    EffectId praiseSoundId = 0;
    EffectId spadeSoundId = 0;
    bool spadeSoundOn = false;
    bool heapClipPlayed = false;
    bool waterClipPlayed = false;
    bool scrapeClipPlayed = false;

    SettingPanelBeachView* overlay = nullptr;
    ParticleSetup* particles = nullptr;
    HintAnimation* hintLayer = nullptr;
    HintAnimation* scrapeHintLayer = nullptr;
    CastleBoy* boy = nullptr;
    DesignPanel* designs = nullptr;
    PaintView* paintView = nullptr;

    std::array<Sprite*, kTierCount> castleTiers{};
    std::array<TierSand*, kTierCount> tierSand{};
    Sprite* mainStick = nullptr;
    Sprite* castleFlag = nullptr;
    Sprite* heap = nullptr;
    Sprite* spade = nullptr;
    Sprite* spadeSand = nullptr;
    Sprite* fallingSand = nullptr;
    /// The spade's shape as an eraser. It is only ever stamped into the sand.
    std::shared_ptr<Sprite> scrapeStamp;
    Sprite* bucket = nullptr;
    Sprite* bucketWater = nullptr;
    Sprite* waterFlow = nullptr;
};

} // namespace kelmorath::beach
