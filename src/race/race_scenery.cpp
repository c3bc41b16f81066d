// What a level is built of.

#include "race/globals.h"
#include "race/race_layer.h"

namespace kelmorath::race {
namespace {

constexpr int kRoadTiles = 201;
constexpr int kTilePictures = 5;
constexpr int kDashboardZ = 15;

struct GridPlace {
    int car;
    Vec2 position;
    bool outer = false;
};

// The order here is the order in which releaseStartGrid sends the cars off. Car 2 stands in two
// places, and just the third and fourth places count as outer.
constexpr GridPlace kStartGrid[] = {
    {1, {402.18, 309.07}}, {2, {628.81, 305.08}}, {3, {710.67, 466.81}, true}, {4, {316.32, 480.79}, true},
    {5, {516.99, 477.8}},  {6, {417.16, 624.6}},  {2, {624.82, 620.61}},
};

} // namespace

// Sets the level up in an order that matters: randomCar hangs its waits on the road tiles and the
// spikes go into roadLayer, so createRoad must come before it. Driving does not begin here, since
// update is first scheduled in beginRace.
void RaceLayer::init() {
    hidePromotion();
    squeezeLongSide();
    which_car_level = level_.number;
    // The count outlives the scene, and crash uses it as the index of the next heart to lose.
    // Without the reset a new level would start with lives already gone.
    carblast_cnt = 0;
    carSpawnStep = level_.firstSpawnStep;
    speed = level_.speeds.start;

    settingPanel = add<SettingPanel4>(100);
    // Puts the button far above the screen, out of reach.
    settingPanel->previousButton->setPosition(settingPanel->homeButton->position() + Vec2(0, 8900));
    // The panel hears no taps until pressStart switches it on.
    settingPanel->DisableTouch();
    hintLayer = add<HintAnimation>(1100);

    createRoad();
    playerCar();
    randomCar();
    createRoadside();
    createDashboard();
    createStartGrid();
    createStartOverlay();

    // Two thumbs steer, so the layer hears all fingers at once and not one by one.
    *touchListener = {.onTouches = std::bind_front(&RaceLayer::onTouches, this)};
    input().setEnabled(true);
    demoClass::setMultiTouchOn(true);
    scheduleOnce(&RaceLayer::ViewStart, 1.0);
}

void RaceLayer::createRoad() {
    roadLayer = add<Layer>(1);
    for (int i = 0; i < kRoadTiles; ++i) {
        // The five pictures repeat up the road: tile 0 shows picture 1, tile 4 shows picture 5,
        // and tile 5 shows picture 1 again.
        const std::string picture = getFormatedString(level_.road.tilePattern, i % kTilePictures + 1);
        Sprite* tile = createSprite(roadLayer, picture, windowSize() * Vec2(0.5, i), 1);
        // With the anchor at the bottom middle, tile i stands exactly i window heights up, so the
        // first one starts at the lower edge of the screen.
        tile->setAnchor({0.5, 0});
        roadTiles.push_back(tile);
    }
}

void RaceLayer::playerCar() {
    carSprite = createSprite(this, kCarPicture, kCarStart, 2);
    carSprite->setScale(kCarScale);
    // Steering and bumps work on carX and the sprite follows, so the two must start out equal.
    carX = carSprite->x();
}

void RaceLayer::createRoadside() {
    // The line hangs on the race layer and not on roadLayer, because scrollRoad brings it down by
    // a step of its own. That also replaces this x with the level's finishLineX in the first
    // frame.
    finishLine = createSprite(this, "CarRaceView_EndLine.png", {513, kFinishStartY}, 1);
    createSprite(this, "CarRace_SideRoad.png", {143.61, 429.92}, 1);
    createSprite(this, "CarRace_SideStarting-Line.png", {136.62, 115.44}, 5)->setScale(level_.road.startLineScale);
    // The height holds only until driving starts. From then on scrollRoad works it out from how
    // far the finish line has come down.
    sideCar = createSprite(this, "CarRace_SideCar.png", {146.6, 104.46}, 1);
    sideCar->setScale(kCarScale);
    createSprite(this, "CarRace_SideHouse.png", {136.62, 666.54}, 1);
}

void RaceLayer::createDashboard() {
    createSprite(this, "Img_Care_Race_Up_Side_Panle1.png", {511, 727.44}, kDashboardZ)->setScaleX(1.25);

    createSprite(this, "Img_timer_Panel4.png", {509.01, 734.42}, kDashboardZ);
    clockLabel = addReadout(secondsLeft, "Alpha.ttf", {519.99, 731.43});
    speedLabel = addReadout(speedometer, "UniDreamLED.ttf", {476.06, 721.45});
    // The speed readout is kept at no size, so it is not seen, though setSpeedometer goes on
    // writing to it.
    speedLabel->setScale(0);

    Sprite* fuelPanel = createSprite(this, "Img_Patrol_Panle_2.png", {234.46, 736.42}, kDashboardZ);
    fuelBar = fuelPanel->add<ProgressBar>(kDashboardZ, "Img_Patrol_Progress_3.png", ProgressBar::Fills::Rightward);
    // The bar is a child of the panel, so this is measured from the panel's own corner: its
    // middle, and 23 to the right.
    fuelBar->setPosition(fuelPanel->size() / 2.F + Vec2(23, 0));
    fuelBar->setPercent(100);

    createSprite(this, "Car_Race_Hart_Panle_5.png", {814.5, 734.42}, kDashboardZ);
    // The hearts stand at 766.58, 816.58 and 866.58. crash takes them by index, so the leftmost is
    // lost first.
    for (float x = 766.58F; Sprite * &heart : hearts) {
        heart = createSprite(this, "Life_Race_View_1.png", {x, 733.43}, kDashboardZ);
        x += 50;
    }
}

Label* RaceLayer::addReadout(int value, const char* font, Vec2 position) {
    auto* label = add<Label>(kDashboardZ, std::to_string(value), FontName{font}, 50);
    label->setPosition(position);
    label->setColor(kBlack);
    return label;
}

void RaceLayer::createStartGrid() {
    for (const GridPlace& place : kStartGrid) {
        Sprite* car = createSprite(this, getFormatedString("CarRaceView_Car%d.png", place.car), place.position, 1);
        // An outer car without room is shrunk to nothing instead of left out, so the grid has
        // seven entries in every level and the timing of the release stays the same.
        if (place.outer && level_.road.narrow) car->setScale(0);
        startGridCars.emplace_back(car);
    }
}

void RaceLayer::createStartOverlay() {
    // Lies over the dashboard and the settings panel, but under the hint layer at 1100.
    startOverlay = add<Layer>(1000);
    createSprite(startOverlay, "Complete_PopupBg_black.png", windowCenter(), 1);
    createSprite(startOverlay, "Race_text-Hint.png", {501.02, 600.64}, 1);
    // Kept in a member because onTouchesBegan tests the first taps against it.
    startButton = createSprite(startOverlay, "Race_Start.png", {511, 351.05}, 1);
    createSprite(startOverlay, "Race_Device-Hint.png", {504.01, 201.3}, 1);
    createSprite(startOverlay, "Race_flag1.png", {313.33, 359.04}, 1);
    createSprite(startOverlay, "Race_Flag.png", {706.68, 359.04}, 1);
    createSprite(startOverlay, "Race_Arrow1.png", {166.57, 235.25}, 1);
    createSprite(startOverlay, "Race_Arrow.png", {856.43, 235.25}, 1);
    createLabel(startOverlay, getFormatedString("Level %d", level_.number), "cute2.ttf", {512, 223.26}, 50);
}

} // namespace kelmorath::race
