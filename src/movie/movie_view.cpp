/*
 * Plays the last scene as a chain of four servings. serve() slides a dish and its item in,
 * onPress() and pickUp() let the child carry the item to its receiver, and give() starts the
 * receiver's reaction and serves the next item; after the juice comes endOuting(). Without the 3D
 * choice the chain starts at the popcorn. Meanwhile RandomAnimation() keeps the viewers idling and
 * voices the boy and Ellena.
 */
#include "movie/movie_view.h"

#include "engine/files/assets.h"
#include "movie/choices.h"
#include "movie/snacks.h"
#include "toolkit/helpers.h"

#include <fmt/core.h>

namespace kelmorath::movie {
namespace {

// The layers take the even depths 0 to 12, with the pictured viewers among them at 4, 7 and 9. The
// boy and Ellena are in front of them all at 20.
constexpr int kHallLayers = 7;
constexpr Vec2 kDishWaitsAt{-477, 270};
// Takes a dish from x -477 to -7 and its item from -427 to 43. give() sends the dish back by the
// same amount.
constexpr Vec2 kDishTravel{470, 0};
constexpr const char* kPopcornLine = "I cant watch movie without popcorn.mp3";

struct Receiver {
    Vec2 target, arrow, burst;
};

/// The boy has the even items, and Ellena the odd.
constexpr Receiver kReceivers[] = {
    {.target = {457, 349}, .arrow = {456, 401}, .burst = {468, 346}},
    {.target = {694, 316}, .arrow = {694, 330}, .burst = {706, 276}},
};

constexpr struct {
    Vec2 body, eyes;
    int bodyZ, eyesZ;
} kPicturedViewers[] = {
    {{646, 596}, {646, 701}, 4, 4},
    {{576, 480}, {565, 619}, 9, 9},
    {{752, 494}, {747, 627}, 7, 9},
};

// Three more Ellenas idle far outside the screen.
constexpr const char* kExtraIdles1[] = {"Idle_EB", "Idle"};
constexpr const char* kExtraIdles2[] = {"Idle_EB", "Idle", "Right"};
constexpr const char* kExtraIdles3[] = {"Idle_EB", "Idle", "Idle_2", "Right"};

} // namespace

void MovieView::init() {
    buildFrame();
    particleLayer = add<ParticleSetup>(100);
    hintLayer = add<HintAnimation>(40);
    add<HintAnimation>(40); // a spare
    idleVocalNode->setPicture("Level.png");
    idleVocalNode->setPosition(kParked);
    for (int i = 0; i < kHallLayers; ++i) {
        createSprite(this, getFormatedString("MV_bg_%d.png", i + 1), windowCenter(), 2 * i);
    }
    Create_PlayArea();
    scheduleOnce(&MovieView::Start_Vocal, 1.0);
    startIdleReminder();
}

void MovieView::Create_PlayArea() {
    addServings();
    // Needs addServings() first, since serve() uses the sprites. Without the 3D choice both pairs
    // of glasses stay at their waiting place.
    serve(isSelected3D ? kBoysGlasses : kPopcorn, 0, 1.0);
    addViewers();
    addPicturedViewers();
    schedule(&MovieView::RandomAnimation);
}

void MovieView::addServings() {
    const auto layOut = [this](Item item, const char* picture, float scale) -> Serving& {
        Serving& serving = servings[item];
        serving.dish = createSprite(this, "MV_dish.png", kDishWaitsAt, 50);
        serving.item = createSprite(this, picture, kDishWaitsAt + Vec2(50, -20), 50);
        serving.item->setAnchor(kFoot);
        serving.item->setScale(scale);
        return serving;
    };
    for (const Item pair : {kBoysGlasses, kEllenasGlasses}) {
        Serving& glasses = layOut(pair, "MV_glasstrey.png", 1);
        glasses.shadow = addCentered(glasses.item, "GlassShadow.png", -1);
    }

    Serving& tub = layOut(kPopcorn, kTubPicture, 0.55);
    addPopcorn(tub.item, popcornPicture(SelectedFlavourPopCorn), {107, 270}, 1.5);
    addTubTop(tub.item);
    tub.shadow = addShadow(tub.item, {0, 70}, 1.1);

    // Shows the first cup picture whatever size was filled, as the juice machine does not pass the
    // size on.
    Serving& glass = layOut(kJuice, "PCJ_CupBottle_1.png", 0.75);
    addJuice(glass.item, SelectedJuice, {56, 146});
    createSprite(glass.item, "MovieewView_Strow.png", {32, 143}, 1000);
    addCentered(glass.item, "PCV_Glass_UpperPart_1.png", 10000);
    glass.shadow = addShadow(glass.item, {0, 42}, 0.7);
}

void MovieView::addViewers() {
    const auto seat = [this](const Character& who, float scale, Vec2 position, int z, const char* voice = nullptr) {
        viewers.push_back({.skeleton = addCustomer(this, who, scale, position, z), .character = who, .voice = voice});
        return viewers.back().skeleton;
    };
    boy = seat(kBoy, 0.95, {396, -219}, 20, "MV1_");
    ellena = seat(kEllena, 0.9, {685, -160}, 20, "MV2_");
    // These two slots stay hidden until drinkJuice() shows them.
    HideSlot(ellena, "juies");
    HideSlot(ellena, "Straw-1");

    seat({kEllena.skeleton, kExtraIdles1}, 0.6, {6.52e7, 667}, 4);
    Skeleton* extra = seat({kEllena.skeleton, kExtraIdles2}, 0.95, {-3.5e7, 256}, 9);
    HideSlot(extra, "15");
    HideSlot(extra, "16");
    seat({kEllena.skeleton, kExtraIdles3}, 1, {-1.6e9, 222}, 7);
}

void MovieView::addPicturedViewers() {
    for (int number = 1; const auto& viewer : kPicturedViewers) {
        createSprite(this, getFormatedString("MovieView_Char_%d.png", number), viewer.body, viewer.bodyZ);
        // number moves on only here, so that a viewer's body and shut eyes get the same number.
        Sprite* shutEyes =
            createSprite(this, getFormatedString("MovieView_Char_%d_EB.png", number++), viewer.eyes, viewer.eyesZ);
        shutEyes->setOpacity(0);
        // The wait is drawn once for each viewer and then repeats: one of 2.5 gives a blink of
        // 0.25 every 2.75 seconds. Different waits keep the three from blinking in step.
        shutEyes->run(repeatForever(delay(randomBetween(2, 3.5)), fadeIn(0), delay(0.25), fadeOut(0)));
    }
}

void MovieView::Start_Vocal() {
    PlayVocal(isSelected3D ? "Give them the 3D glasses.mp3" : kPopcornLine);
}

void MovieView::RandomAnimation() {
    for (Viewer& viewer : viewers) {
        // Comes before the voice, which goes by the animation that is now on the track.
        shuffleIdle(viewer.skeleton, viewer.character.idles);
        if (viewer.voice) voiceAnimation(viewer);
    }
}

/// Plays the animation's clip, if there is one. The skeleton then waits the animation out, so that it is heard once.
void MovieView::voiceAnimation(Viewer& viewer) {
    const auto playing = viewer.skeleton->current(kCustomerTrack);
    if (!playing) return;
    // A new animation ends the wait for the old one, so that it can be voiced at once. While the
    // name stays the same the wait holds, and a looping animation is voiced again after its
    // duration.
    if (playing->name != viewer.lastVoicedAnimation) viewer.skeleton->stopActions();
    if (viewer.skeleton->isBusy()) return;

    // "MV1_" and "Idle2" give "MV1_Idle2.mp3".
    const std::string clip = fmt::format("{}{}.mp3", viewer.voice, playing->name);
    if (!assets().exists(clip)) return;
    viewer.lastVoicedAnimation = playing->name;
    viewer.skeleton->run(delay(playing->duration));
    // The boy and Ellena share TagAnimation, so the newer clip takes the place of the other's.
    playInPlaceOf(TagAnimation, clip);
}

// ---- Handing things out

void MovieView::serve(Item item, Seconds wait, Seconds duration) {
    // The item is not a child of the dish, so each gets the same move. It also keeps the item
    // busy, and onPress() passes it over until it has arrived.
    for (Sprite* sprite : {servings[item].dish, servings[item].item}) {
        sprite->run(sequence(delay(wait), moveBy(duration, kDishTravel)));
    }
}

void MovieView::onPress() {
    for (const Item item : {kBoysGlasses, kEllenasGlasses, kPopcorn, kJuice}) {
        if (isHit(servings[item].item) && !servings[item].item->isBusy()) return pickUp(item);
    }
}

void MovieView::pickUp(Item item) {
    const Serving& serving = servings[item];
    const Receiver& receiver = kReceivers[item % 2];
    // home is copied before carry() moves the item.
    const auto putBack = [this, &serving, home = serving.item->position()] {
        hintLayer->HideArrowHint();
        Touch_Method(kSettleTime);
        serving.item->run(moveTo(kSettleTime, home));
        showOnceSettled(serving.shadow);
    };
    TapSound();
    hintLayer->ShowArrowHint(receiver.arrow, 90, 0, HintAnimation::Down);
    serving.shadow->setVisible(false);
    carry({.item = serving.item,
           .target = {receiver.target},
           .onDrop = [this, item] { give(item); },
           .onMiss = putBack,
           .lift = {0, 10}});
}

void MovieView::give(Item item) {
    hintLayer->HideArrowHint();
    // Out of the child's reach, so that onPress() can't find it again.
    servings[item].item->setPosition(kParked);
    servings[item].dish->run(sequence(delay(0.3), moveBy(0.5, -kDishTravel)));
    particleLayer->ResetParticle(false, kReceivers[item % 2].burst, 0.2);

    switch (item) {
    case kBoysGlasses:
        ShowSlot(boy, "glass");
        serve(kEllenasGlasses, 2.0, 0.5);
        break;
    case kEllenasGlasses:
        ShowSlot(ellena, "glass");
        serve(kPopcorn, 2.0, 0.5);
        // The popcorn takes 2.0 + 0.5 seconds to arrive, and its line comes just then. The juice
        // and its line meet in the same way at 3.0.
        PlayVocal(kPopcornLine, 2.5);
        break;
    case kPopcorn:
        eatPopcorn();
        serve(kJuice, 2.5, 0.5);
        PlayVocal("I have same thing with juice.mp3", 3.0);
        break;
    case kJuice:
        drinkJuice();
        after(4.0, [this] { endOuting(); });
        break;
    }
}

void MovieView::eatPopcorn() {
    // The last flavour is eaten like the first.
    if (SelectedFlavourPopCorn == 7) return boy->setAnimation(kCustomerTrack, "Popcorn2");
    // Flavour 3 plays "Popcorn4". The idle is queued behind it, so that the boy goes back to
    // idling when he has eaten.
    boy->setAnimation(kCustomerTrack, getFormatedString("Popcorn%d", SelectedFlavourPopCorn + 1));
    boy->addAnimation(kCustomerTrack, "Idle_EB", Loop::Yes);
}

void MovieView::drinkJuice() {
    ellena->setAnimation(kCustomerTrack, "Drink");
    ellena->addAnimation(kCustomerTrack, "Idle_EB", Loop::Yes);
    ShowSlot(ellena, "juies");
    ShowSlot(ellena, "Straw-1");
}

void MovieView::endOuting() {
    particleLayer->ResetParticle(true, {}, 0);
    ScaleInOutEffect(settingPanel->homeButton);
    DisableTouch();
    // Comes 4.0 + 2.0 = 6 seconds after the juice is handed over.
    after(2.0, [] { IsWellDonePopup = true; });
}

} // namespace kelmorath::movie
