/*
 * Builds the planting scene and sets it going. `init` runs one builder after another, and each
 * keeps in members the nodes that later steps animate. Much of the scene starts out of view,
 * hidden, parked, transparent or at scale 0, until such a step brings it out. Narration, moods and
 * timers start last, when the nodes are there.
 */
#include "helper/planting/planting.h"

#include "helper/stagecraft.h"
#include "toolkit/touch_began_menu.h"

namespace kelmorath::helper {
namespace {

// Both by `Plant`.
constexpr const char* kPotPictures[] = {"Phase1_View1Lily_Flower.png", "Phase1_View1sun_flower.png",
                                        "Phase1_View1orange.png"};
// The slot of each plant's pot: {0, 2, 1} puts the lily in slot 0, the sunflower in slot 2 and the
// orange in slot 1. Four of the six possible orders are listed.
constexpr std::array<int, 3> kPotOrderings[] = {{0, 2, 1}, {0, 1, 2}, {1, 0, 2}, {2, 0, 1}};

/// One crossing of the sky. Its wait, heights and pace are drawn once.
Action cloudDrift() {
    // Drawn in statements of their own, since C++ leaves open in which order a call's arguments
    // are evaluated. Only the last height is drawn within the call, so the random numbers are used
    // in the same order everywhere.
    Action wait = delay(1 + randomBelow(10));
    Action enter = place({1300, 600 + randomBelow(301)});
    const Seconds duration = 25 + randomBelow(6);
    return sequence(std::move(wait), std::move(enter), moveTo(duration, {-150, 600 + randomBelow(301)}));
}

Label* addText(Node* parent, const char* key, float fontSize, Vec2 position, Vec2 box) {
    auto* label = parent->add<Label>(101, QevMultiLanguageString(key), FontName{"cars_0.ttf"}, fontSize);
    label->setColor(kBlack);
    label->setPosition(position);
    label->setBox(box);
    return label;
}

} // namespace

void Phase1_View1::init() {
    squeezeWidth();
    buildSky();
    buildPots();
    buildGarden();
    buildLily();
    buildOrange();
    buildSunflower();
    buildArrows();
    buildBasket();
    hintLayer = add<HintAnimation>(25);
    buildThinkingBubble();
    buildSubtitle();
    // The pots have the home button's usual corner.
    settingsPanel = add<SettingPanelDLH>(1001);
    settingsPanel->homeButton->setX(windowSize().x - 60 + I5_Width);
    particleLayer = add<ParticleSetup>(49);

    narrate(1, 0.5);
    startMoods();
    schedule(&Phase1_View1::Sad_Expressopn, 1);
    schedule(&Phase1_View1::particle_reset, 10);
    scheduleOnce(&Phase1_View1::Touch_Enable, 2.5);
    scheduleOnce(&SceneLayer::EnableKeyBack, 2.0);
    input().setEnabled(true);
}

void Phase1_View1::buildSky() {
    constexpr const char* kCloud = "PlantView_cloud.png";

    createBackground(this, "Phase1_View1background_ipad.png");
    AddParticle(this, "SkyParticle.plist", {512, windowSize().y + 384}, false, false, 0);
    sun = createSprite(this, "sun.png", {874, 690});
    sun->run(repeatForever(rotateBy(10, 360)));
    for (int i = 0; i < 4; ++i) createSprite(this, kCloud, kParked)->run(cloudDrift());
    // Unlike the four above, which cross once, these keep coming. `cloudDrift` is called once for
    // each, so a cloud repeats its own wait, heights and pace.
    for (int i = 0; i < 4; ++i) createSprite(this, kCloud, kParked)->run(repeatForever(cloudDrift(), delay(15)));
}

void Phase1_View1::buildPots() {
    const auto& potSlot = randomOf(kPotOrderings);
    for (const Plant plant : {Lily, Sunflower, Orange}) {
        // The z falls as the slot rises: slot 0 gets 5, slot 1 gets 4 and slot 2 gets 3, so a pot
        // in a lower slot is drawn over one in a higher.
        pots[plant] = createSprite(this, kPotPictures[plant], {slotX, slotY[potSlot[plant]]}, 5 - potSlot[plant]);
    }
}

void Phase1_View1::buildGarden() {
    soilHeap = createHidden(this, "Phase1_View1ground_hole1.png", kHeapHome);
    pit = createHidden(this, "Phase1_View1hole1.png", {640, 192});

    dad = createSkeletonAnimation(this, "dad", 1, {212, 284}, 0);
    boy = createSkeletonAnimation(this, "Boy_2", 1, {944, 220}, 0);
    for (Skeleton* figure : {dad, boy}) {
        figure->setScaleX(-1);
        figure->setAnimation(kTrack, "Idle", Loop::Yes);
    }
    // A child of the boy, so it goes where he goes. His x scale of -1 mirrors its offset too:
    // {190, 50} lies 190 to the left of his origin.
    shovelStars = AddParticle(boy, "ShovelStarPartical.plist", {190, 50}, false, false, 0);
    shovelStars->setScale(0);
    for (ParticleSystem*& particles : boyParticles) {
        particles = boy->add<ParticleSystem>();
        particles->setPosition({0, 200});
    }

    heapTarget = createTarget(this, {616, 246}, 1, 0);
    shovelSpot = createHidden(this, "Shovelhidden1.png", {1033, 311});
    shovelSpot->setScaleY(0.7);
    shovelSpot->setRotation(-50);
    sandScoop = createSprite(this, "Phase1_View1shovel_sand.png", kParked);
    sandScoop->setRotation(10);
    seed = createSprite(this, "Phase1_View1dote.png", kParked);
    potTarget = createTarget(this, {656, 264}, 1, 0);
    wateringCan = createSprite(this, "Phase1View1watering_can.png", kParked, 8);
    canTarget = createTarget(this, {541, 265}, 1, 15);
    wetSoil = createSprite(this, "Phase1View1_woter_sand.png", {629, 145}, 8);
    wetSoil->setOpacity(0);
    waterParticles = AddParticle(this, "WaterParticle.plist", kParked, false, false, 15);
    // Starts at scale 0; `startGrowth` scales it up to full size while the seed fades.
    roots = createScaled(this, "Phase1View1_veins3.png", {656, 168}, 0, 15);
}

/// An unseen box to tap or to drop things on.
Sprite* Phase1_View1::createTarget(Node* parent, Vec2 position, float scale, int z) {
    Sprite* target = createHidden(parent, "Hole_hidden.png", position, z);
    target->setScale(scale);
    return target;
}

void Phase1_View1::buildThinkingBubble() {
    thinkingLayer = add<Layer>(50);
    thinkingLayer->setAnchor({0.6, 0.54});
    thinkingLayer->setScale(0);
    Sprite* thinkingBubble = createSprite(thinkingLayer, "ph1_character_thinking.png", {721, 550}, 100);
    thinkingBubble->setFlippedX(true);
    thinkingLabel = addText(thinkingLayer, "season_tab_4", 26, {721, 420}, thinkingBubble->size() - Vec2(95, 0));
}

void Phase1_View1::buildSubtitle() {
    subtitleLayer = add<Layer>(50);
    subtitleLayer->setScale(0);
    const auto subtitleBackdrop = makeNode<MenuItem>("Complete_PopupBg.png", "Complete_PopupBg.png");
    subtitleBackdrop->setOpacity(0);
    TouchBeganMenu::btnAdd(subtitleLayer, windowCenter(), {subtitleBackdrop});

    // The box has a scale of 0 besides its layer's, so both must be scaled up before the words
    // show. The label is its child and grows with it.
    subtitleBox = createScaled(subtitleLayer, "dialogBox1 copy.png", {333, 371}, 0);
    subtitleLabel =
        addText(subtitleBox, "ph1_season_1", 20, {270, 81}, {subtitleBox->width() / 2 + 130, subtitleBox->height()});
    subtitleLabel->setShrinkToFit(true);
    subtitleLabel->setAlignment(Label::Across::Left, Label::Down::Center);
}

} // namespace kelmorath::helper
