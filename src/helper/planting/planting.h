#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/label.h"
#include "engine/scene/particle_system.h"
#include "engine/skeleton/skeleton.h"
#include "navigation/overlays.h"
#include "toolkit/hint_animation.h"
#include "toolkit/particle_setup.h"

#include <array>
#include <bitset>

namespace kelmorath::helper {

/// The three plants, in the order in which their pots are tested for a touch.
enum Plant { Lily, Sunflower, Orange };

/// No stage is ever undone. What the tasks are depends on the plant:
///
///                 first task        second task      third task         last task
///     lily        tap a leaf        open six buds    fill the basket    (done)
///     sunflower   open the leaves   (the head grows) move the sun
///     orange      tap the sapling   tap the crown    tap five blossoms  fill the basket
enum class Stage { Dig, PickPot, Cover, Water, Watered, FirstTask, SecondTask, ThirdTask, LastTask };

/// "Let's Plant": the child digs a pit, sows one of three plants, covers and waters it, and then tends it, while a
/// narrator explains. Each group of members below has a file of its own.
class Phase1_View1 final : public SceneLayer {
private:
    enum class Held { Nothing, Pot, Heap, Can, Sun, LilyFlower, Orange };

    static constexpr int kLilies = 6;
    static constexpr int kStemLeaves = 3;
    static constexpr int kOranges = 5;
    /// The pots stand in a column at the left edge, from the top slot down.
    static constexpr float slotX = -50;
    static constexpr float slotY[] = {656, 546, 436};
    static constexpr Vec2 kHeapHome{335, 250};

    // ---- construction.cpp
    void init() override;
    void buildSky();
    void buildPots();
    void buildGarden();
    void buildThinkingBubble();
    void buildSubtitle();
    static Sprite* createTarget(Node* parent, Vec2 position, float scale, int z);

    // ---- touches.cpp
    void Touch_Enable();
    Action enablingTouch();
    bool onTouchesBegan(const Touch& touch) override;
    void tendPlant();
    void onTouchesMoved(const Touch& touch) override;
    void onTouchesEnded(const Touch& touch) override;
    void onResume() override;
    void pickUp(Held item, int index, Vec2 destination);
    void letGo();
    void celebrate(Seconds burstAfter);
    void navigateToLevel();

    // ---- narration.cpp
    /// Starts that line after the wait, in place of one that is pending.
    void narrate(int line, Seconds wait);
    void narrateNow(int line);
    void Vocal_Text();
    void Vocal_Text_Repeat();
    void Show_Label();
    void Hide_Label();
    void Idle_Mode();
    void resetReminder();
    void Thinking_Vocal();
    void Thinking_Vocal_Stop();

    // ---- moods.cpp
    void startMoods();
    void stopMoods();
    void resumeMoods();
    void wakeChild();
    void queueThenIdle(const char* animation);
    void Character_Normal_EyeBlink();
    void Idle_Mode_Expression();
    void Sad_Expressopn();
    void Sad_Mode_Expressopn();
    void particle_reset();

    // ---- sowing.cpp
    void dig();
    void Digging_Pit();
    void Character_Digging_Pit();
    void Scale_Effect_Pot();
    void Random_Scale();
    void pickPot();
    void dragPot();
    void Pot_Moving();
    void sow();
    void releasePot();
    void Seed_Effect();
    void GroundHole_Effect();
    void pickHeap();
    void dragHeap();
    void releaseHeap();
    void WaterJugEffect();
    void pickCan();
    void dragCan();
    void water();
    void releaseCan();
    void stopPourSound();

    // ---- growth.cpp: what the plants share
    void buildArrows();
    void buildBasket();
    void startGrowth();
    void PinkFlower_ArrowMoving();
    void showSunlight();
    void showSap();
    void fetchBasket(Seconds wait);
    void GirlWithBasket();
    Vec2 basketSpotOnScreen(int spot) const;
    bool isOverBasket(const Sprite* piece, int spot) const;
    void thankForGift();

    // ---- lily.cpp
    void buildLily();
    void Pinkflower_Tree();
    void Pink_plant_Growing_Vocal();
    void Pink_plant_Growing_Vocal1();
    void tendLily();
    void growBuds();
    void Flower_Efffect();
    void openBuds();
    void pickLily();
    void dragLily();
    void releaseLily();

    // ---- sunflower.cpp
    void buildSunflower();
    void Sunflower_Tree();
    void SunFlowerLeaf_Effect();
    void tendSunflower();
    void openStemLeaves();
    void Sunflower_ImageChange();
    void SunEffect();
    void dragSun();
    void showLeafFrame(int frame);
    void releaseSun();
    void inviteToMoveSun();
    void SunFlower_Vocal1();
    void SunFlower_Vocal2();
    void SunFlower_Vocal3();

    // ---- orange.cpp
    void buildOrange();
    void Orange_Tree();
    void tendOrange();
    void Orange_Tree1_Moving();
    void growBlossoms();
    void ripenBlossoms();
    void Orange_Effect();
    void pickOrange();
    void dragOrange();
    void releaseOrange();
    void Orange_plant_Growing_Vocal();
    void Orange_plant_Growing_Vocal1();
    void Orange_plant_Growing_Vocal2();
    void Orange_plant_Growing_Vocal3();

    // ---- State
    Stage workStep = Stage::Dig;
    /// Means nothing until a pot reaches the pit.
    Plant plantType = Lily;
    Held dragItem = Held::Nothing;
    /// Which pot, flower or orange is held.
    int dragIndex = 0;
    bool digging = false;
    /// The top slot is free for the held pot.
    bool potShifted = false;
    bool pourPlaying = false;
    bool sunLineSaid = false;
    bool sunflowerDone = false;
    std::bitset<kLilies> budOpened, lilyInBasket;
    std::bitset<kStemLeaves> leafOpened;
    std::bitset<kOranges> orangeFlowerPicked, orangeInBasket;

    int lineIndex = 1;
    bool narrationActive = false;
    bool bubbleBlocked = false;
    bool thinkingShown = false;
    int reminderTicks = 0;
    int idleSeconds = 0;
    EffectId digSoundId = 0, pourSoundId = 0, bubbleSoundId = 0;

    // ---- The garden
    Sprite* sun = nullptr;
    /// By `Plant`.
    std::array<Sprite*, 3> pots{};
    Skeleton* dad = nullptr;
    Skeleton* boy = nullptr;
    ParticleSystem* shovelStars = nullptr;
    std::array<ParticleSystem*, 7> boyParticles{};
    Sprite* shovelSpot = nullptr;
    Sprite* sandScoop = nullptr;
    Sprite* soilHeap = nullptr;
    Sprite* pit = nullptr;
    Sprite* seed = nullptr;
    Sprite* wateringCan = nullptr;
    ParticleSystem* waterParticles = nullptr;
    Sprite* wetSoil = nullptr;
    Sprite* potTarget = nullptr;
    Sprite* heapTarget = nullptr;
    Sprite* canTarget = nullptr;

    // ---- The plants
    Sprite* roots = nullptr;
    std::array<Sprite*, 12> arrows{};
    std::array<Sprite*, 20> pinkArrows{};
    Sprite* basket = nullptr;
    Sprite* basketFront = nullptr;
    std::array<Sprite*, kLilies> basketSpots{};

    Sprite* lilyTree = nullptr;
    std::array<Sprite*, kLilies> lilyLeaves{}, lilyBuds{}, lilyFlowers{}, basketLilies{};

    Sprite* sunflowerStem = nullptr;
    std::array<Sprite*, kStemLeaves> stemLeaves{}, leafTargets{};
    Sprite* sunflowerBud = nullptr;
    Sprite* sunflowerHead = nullptr;
    Sprite* leafFrame = nullptr;

    Sprite* orangeSapling = nullptr;
    Sprite* orangeTree = nullptr;
    std::vector<Sprite*> orangeLeaves;
    Sprite* crownTarget = nullptr;
    std::array<Sprite*, kOranges> orangeFlowers{}, oranges{}, basketOranges{};

    // ---- In front of it all
    HintAnimation* hintLayer = nullptr;
    ParticleSetup* particleLayer = nullptr;
    Layer* thinkingLayer = nullptr;
    Label* thinkingLabel = nullptr;
    Layer* subtitleLayer = nullptr;
    Sprite* subtitleBox = nullptr;
    Label* subtitleLabel = nullptr;
    SettingPanelDLH* settingsPanel = nullptr;
};

} // namespace kelmorath::helper
