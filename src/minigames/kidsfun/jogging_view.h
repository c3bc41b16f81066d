#pragma once

#include "engine/scene/label.h"
#include "engine/scene/progress_bar.h"
#include "minigames/kidsfun/joggers.h"
#include "navigation/overlays.h"

namespace kelmorath::kidsfun {

class PopupCommon;

/// Father and son jog up a road of two lanes. Coins fill the distance bar, water refills the energy that drains away,
/// and a hurdle ends the run.
class JoggingView final : public SceneLayer {
public:
    JoggingView();

    /// Shows the scene as ready for its start tap.
    void StartView();
    void PauseGame();
    void ResumeGame();

    /// One lane to the right, or to the left, if there is one.
    void NextAction();
    void PreviousAction();

    void addCoin() { spawn(coins); }
    void addHurdle() { spawn(hurdles); }
    void addWaterBottle();

    static Seconds getAnimationDuration(const Skeleton* skeleton, std::string_view name);

private:
    enum Lane { kLeftLane, kRightLane };

    /// A kind of thing that comes down the road.
    struct Kind {
        const char* picture;
        int firstTag;
        float endY;
        float endScale;
        float hitHeight; ///< above the runners' position
        float hitRadius;
        float passHeight; ///< below this it is in front of the runners
        bool harmlessOncePassed;
        void (JoggingView::*onHit)(Node& object);
    };
    static const Kind kCoin;
    static const Kind kHurdle;
    static const Kind kBottle;

    /// The objects of one kind that may still be on the road: the children with a tag in this window.
    struct Traffic {
        const Kind& kind;
        int firstTag = kind.firstTag;
        int nextTag = kind.firstTag;
    };

    // ---- jogging_view.cpp: the scene, the run and its endings
    void init() override;
    void createGauges();
    void createStartOverlay();
    bool onTouchesBegan(const Touch& touch) override;
    void startRun();
    void setRoadInMotion();
    void changeLane(Lane lane, Sprite* control, const char* animation);
    void RandomAnimation();
    void updateKMString();
    void addCloudAnimation();
    void rewardCoin();
    void drainEnergyFrom(float percent);
    void refillEnergy();
    void endRun();
    void win();
    void crash(Node& hurdle);
    void StopGame();
    void showFailure();
    PopupCommon* addResultPopup(int z);

    // ---- jogging_traffic.cpp: what comes down the road
    void GenerateRandom();
    Sprite* spawn(Traffic& traffic);
    std::vector<Node*> objectsOf(Traffic& traffic);
    void update(float dt) override;
    void meet(const Kind& kind, Node& object);
    void takeCoin(Node& coin);
    void takeBottle(Node& bottle);
    void stopTraffic();

    SettingPanel8* settingsPanel = nullptr;
    Sprite* scrollBackground = nullptr;
    Joggers joggers;
    Lane laneIndex = kRightLane;
    Sprite* leftControl = nullptr;
    Sprite* rightControl = nullptr;
    Layer* startOverlay = nullptr;
    Label* tapToStartLabel = nullptr;

    Sprite* kmPanel = nullptr;
    Label* kmLabel = nullptr;
    int kmWhole = 0;
    int kmHundredths = 0;
    ProgressBar* distanceBar = nullptr;
    float distanceTarget = 0;
    ProgressBar* energyBar = nullptr;

    Traffic coins{kCoin};
    Traffic hurdles{kHurdle};
    Traffic bottles{kBottle};
    Lane spawnSide = kLeftLane;
    bool runEnded = false;
};

} // namespace kelmorath::kidsfun
