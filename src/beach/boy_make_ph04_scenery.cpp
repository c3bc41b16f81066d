/*
 * Builds the castle scene in several goes. init adds the backdrop, the boy and the hint layers at
 * once, and timers add the castle with its tools, the design panel and, after 0.2 seconds, the
 * paint view. Much that comes later in the play is made here already but hidden, transparent or at
 * scale 0, and the methods that play the scene then reveal it.
 */
#include "beach/boy_make_ph04.h"

#include "toolkit/helpers.h"

namespace kelmorath::beach {
namespace {

// eachWay is the time for one direction, so sway(2.2) takes 4.4 seconds for both. The angles are
// absolute, so repeating it does not make the turn drift.
Action sway(Seconds eachWay) {
    return sequence(rotateTo(eachWay, 2), rotateTo(eachWay, -2));
}

} // namespace

void BoyMake_ph04::init() {
    hidePromotion();
    hintLayer = add<HintAnimation>(200);
    scrapeHintLayer = add<HintAnimation>(200);
    add<HintAnimation>(200); // a spare
    setBackground();
    addShore();
    fish_movement();
    boat_movement();
    addFoliage();
    boy = add<CastleBoy>();
    boy->setPosition({310, 250});
    overlay = add<SettingPanelBeachView>(100);

    // The rest is built over the next frames, well before the lock lets a touch in.
    scheduleOnce(&BoyMake_ph04::paintViewCreate, 0.2);
    scheduleOnce(&BoyMake_ph04::CastelCreate, 0);
    scheduleOnce(&BoyMake_ph04::CrystalPanelCreate, 0);
    // The touch methods use paintView and designs without a check for null, so the lock must
    // outlast the 0.2 seconds above.
    lockOpening(3.0);
}

void BoyMake_ph04::setBackground() {
    addSky("Sky_Bg.png", -1);
    AddParticle(this, "SkyParticle.plist", {384, 900}, false, false, -1);
    addFogAndClouds(-1);
    particles = add<ParticleSetup>(200);
    squeezeWidth();
}

void BoyMake_ph04::addShore() {
    createSprite(this, "Phase01_Send-Bg.png", windowCenter())->setScaleY(1.25);
    createSprite(this, "Ph04_Mountain.png", windowCenter());
    createSprite(this, "Ph04_Water.png", {512, 392});
    createSprite(this, "Ph04_Water-animation.png", {0, 436})
        ->run(repeatForever(moveTo(120, {1000, 436}), place({0, 436})));
}

void BoyMake_ph04::addFoliage() {
    Sprite* fronds = createSprite(this, "Ph04_leaf_left.png", {62 - I5_Width, 543});
    fronds->setAnchor({0.5, 0});
    fronds->run(repeatForever(sway(2.2)));

    Sprite* tree = createSprite(this, "Ph04_Big_Tree.png", {1024, 195});
    tree->setAnchor({0.5, 0});
    // The wait is drawn once, as the action is built, so each round of the sway repeats the same
    // one.
    tree->run(repeatForever(delay(1 + randomBelow(3)), sway(1.2)));

    Sprite* leaves = createSprite(this, "Ph04_Leaves.png", {-2.5 * I5_Width, 116});
    leaves->setAnchor({0, 0});
    leaves->run(repeatForever(sway(2.0)));
}

void BoyMake_ph04::CastelCreate() {
    for (int tier = 1; tier <= kTierCount; ++tier) {
        const std::string picture = getFormatedString("Ph04_Castel03_Object-%d.png", tier);
        // The pictures of design 3 hold the place until pickDesign puts in the chosen ones.
        castleTiers[tier - 1] = createSprite(this, picture, raised({558, 294}), 1);
        castleTiers[tier - 1]->setOpacity(0);
    }

    mainStick = createHidden(this, "Ph04_Main_Stick.png", raised({603, 551}));
    castleFlag = createSprite(this, "Ph04_Flag.png", raised({551, 500}), 1);
    castleFlag->setAnchor({0, 0});
    castleFlag->setOpacity(0);

    heap = createSprite(this, "Ph04_Send-ruff.png", raised({538, 69}), 1);
    // Anchored at its foot, the heap grows upwards as dropSpadeful scales it.
    heap->setAnchor({0.5, 0});
    heap->setScale(0);

    addWetSand();
    addSpade();
    addBucket();
    startView();
}

void BoyMake_ph04::addWetSand() {
    constexpr int sandPictures = kTierCount + 1; // the last is a spare
    for (int tier = 1; tier <= sandPictures; ++tier) {
        Sprite* picture = createSprite(this, getFormatedString("Send water%d.png", tier), raised({538, 286}), -12);
        picture->setScale(1.1, 1.2);
        // Four pictures are made but there are only three slots, so the spare gets no TierSand.
        if (tier <= kTierCount) tierSand[tier - 1] = add<TierSand>(1, tier, picture);
        picture->setVisible(false); // the ground covers it anyway
    }
    for (int spare = 0; spare < 2; ++spare) createHidden(this, "Pink_Point.png", Vec2(0), kToolZ);
}

void BoyMake_ph04::addSpade() {
    spade = createSprite(this, "Ph04_Send-pick.png", kSpadePlace, kToolZ);
    spade->run(repeatForever(delay(2.0), rotateTo(0.1, -12), rotateTo(0.1, 12), rotateTo(0, 0)));
    spadeSand = createSprite(spade, "Ph04_Send.png", {46, 38}, 1);

    fallingSand = createSprite(this, "Ph04_Send.png", raised({578, 469}), kToolZ);
    fallingSand->setRotation(-40);
    fallingSand->setOpacity(0);

    // The stamp is given no parent here, so the shared pointer has to keep it alive between
    // strokes.
    scrapeStamp = makeNode<Sprite>(spade->texture());
    scrapeStamp->setPosition(kSpadePlace);
    scrapeStamp->setBlend(kBlendErase);
}

void BoyMake_ph04::addBucket() {
    bucket = createHidden(this, "Ph04_Doll.png", kBucketPlace, kToolZ);
    createSprite(bucket, "Ph04_BucketPart2.png", {61, 76}, -2);

    bucketWater = createSprite(bucket, "Ph04_Bucket_Water.png", {0, 76}, -1);
    // Anchored at its left edge, so that the water shrinks towards that side when pourWater scales
    // its width to 0.
    bucketWater->setAnchor({0, 0.5});
    bucketWater->run(repeatForever(animateFrames(numbered("Ph04_Ani_Water-%d.png", 3), 0.5)));

    waterFlow = createSprite(bucket, "Ph04_water_flow_ (1).png", {-239, -3}, 12);
    waterFlow->setScaleY(0.5);
    waterFlow->setVisible(false);
    // The frames already run while the flow is hidden; pourWater just shows it and hides it again.
    waterFlow->run(repeatForever(animateFrames(numbered("Ph04_water_flow_ (%d).png", 15), 0.2)));
}

void BoyMake_ph04::startView() {
    spade->setVisible(true);
    hintLayer->RoundHint(kSpadePlace, 2.0);
}

void BoyMake_ph04::CrystalPanelCreate() {
    designs = add<DesignPanel>(2);
}

void BoyMake_ph04::paintViewCreate() {
    // The picture is moved on to hoistFlag when the paint view calls back.
    paintView = add<PaintView>(3, [this](std::shared_ptr<Texture> photo) { hoistFlag(std::move(photo)); });
}

} // namespace kelmorath::beach
