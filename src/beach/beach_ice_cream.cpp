/*
 * Plays a scripted conversation by the sea, in which a boy asks for an ice cream and walks with
 * his father to the trolley. ConverSationMethod speaks the line for the panel's current step, and
 * a tap on the skip button calls it again for the next. Two steps run on timers instead, one for
 * the walk and one for the celebration. A press on the home hot spot cancels all that is pending
 * and returns to the chapter map.
 */
#include "beach/beach_ice_cream.h"

#include "toolkit/helpers.h"

namespace kelmorath::beach {
namespace {

/// The skip button's tag.
enum Step { kBoySpotsTrolley, kDadOffers, kBoyAccepts, kDadSetsOff, kBoyOrders, kStepCount };

// Indexed by Step, so rows and enumerators must keep the same order. The number after the text is
// the typing time, which also sets when the next prompt or event comes.
const DialogueLine kLines[kStepCount] = {
    {Speaker::Boy,
     {"Dad! Look, there's an ice cream trolley.", 3.94, {{"Dad! Look, there's an ice cream trolley.mp3"}}}},
    {Speaker::Dad,
     {"Yeah. Do you want to have an ice-cream my son?",
      3.03,
      {{"Yeah. Do you want to have an ice-cream my son_.mp3"}}}},
    {Speaker::Boy, {"Yes, daddy.", 1.54, {{"Yes, daddy.mp3"}}}},
    {Speaker::Dad, {"Come on, then.", 0.89, {{"Come on, then.mp3"}}}},
    {Speaker::Boy, {"I want to have an ice-cream.", 2.87, {{"I want to have an ice-cream.mp3"}}}},
};

// Kept out of kLines because it has no step of its own: it is spoken within kDadSetsOff.
const DialogueLine kShopkeepersQuestion{
    Speaker::ShopKeeper,
    {"What would you like to have little boy?", 2.35, {{"What would you like to have little boy_.mp3"}}}};

constexpr const char* shopkeeperIdleNames[] = {"Idle", "Idle_EB", "Left", "Random", "Random_2"};

/// The opacity of the skip button while it takes no taps.
constexpr int kDimmed = 150;
/// The hot spot is a bare point, so a touch may miss it by a rounding error and no more.
constexpr float kHotSpotReach = 0.001F;

} // namespace

void BeachIceCream::init() {
    hidePromotion();
    scheduleOnce(&SceneLayer::EnableKeyBack, 1.0);
    particles = add<ParticleSetup>(100);
    addSeaside();
    homeHotSpot = add<Sprite>(100);
    homeHotSpot->setPosition({60, windowSize().y - 60});
    overlay = add<SettingPanelBeachView>(100);
    scheduleOnce(&SceneLayer::Start_Vocal, 1.0);
    Create_PlayArea();
    // The seaside is already in place, so the characters and the panel are drawn over it.
    squeezeWidth();
}

void BeachIceCream::addSeaside() {
    const float middle = windowCenter().x;
    addSky("BIC_sky.png", 0);
    addFogAndClouds(0);
    AddParticle(this, "SkyParticle.plist", {middle, windowSize().y - 300}, false, false, -1);
    Sprite* land = createSprite(this, "BIC_Mountains.png", {middle, 0});
    // Anchored at the bottom edge, so its height on the screen is that of its foot.
    land->setAnchor({0.5, 0});
    land->setFlippedX(true);
    createSprite(this, "BIC_water.png", {middle, 253})->setAnchor({0.5, 0});
    fish_movement();
    boat_movement();
}

void BeachIceCream::Create_PlayArea() {
    shopkeeper = createSkeletonAnimation(this, "9", 1, {899, -5}, 0);
    shopkeeper->setAnimation(1, "Idle_EB", Loop::Yes);
    fatherAndSon = createSkeletonAnimation(this, "MorningWalk", 0.85, {138, 88}, 0);
    fatherAndSon->setAnimation(1, "Idle_EB", Loop::Yes);
    schedule(&BeachIceCream::RandomAni);

    dialoguePanel = add<SpeechPanel>(3);
    dialoguePanel->setY(168.24);
    dialoguePanel->addSkipButton();
}

/// Keeps the shopkeeper busy.
void BeachIceCream::RandomAni() {
    shuffleIdle(shopkeeper, shopkeeperIdleNames);
}

// ---- The conversation

void BeachIceCream::Start_Vocal() {
    // Adds a second to the one in init, so the first line comes about 2 s after the scene is set
    // up.
    after(1.0, [this] { ConverSationMethod(); });
}

void BeachIceCream::ConverSationMethod() {
    const int step = dialoguePanel->step();
    // Stops a step past the last line from reading beyond kLines.
    if (step >= kStepCount) return;
    const DialogueLine& line = kLines[step];
    dialoguePanel->speakLine(line);
    // The first three lines wait for a tap; the last two go on by themselves.
    if (step < kDadSetsOff) return awaitSkip(line);

    // Dimmed for the timed part, so that a tap cannot start the next line during the walk or the
    // celebration.
    dialoguePanel->skipButton->setOpacity(kDimmed);
    if (step == kDadSetsOff) {
        // The walk starts after 1.4 s, once the 0.89 s line is over, and the shopkeeper asks at
        // 4.4 s. That call makes the button ready again.
        run(sequence(delay(1.4), call([this] { walkToTrolley(); }), delay(3.0), call([this] { shopkeeperAsks(); })));
    } else {
        // For the last line this means the celebration at 2.87 s and the home button's prompt at
        // 5.87 s. The skip button stays dimmed.
        run(sequence(delay(line.words.typingTime), call([this] { celebrate(); }), delay(3.0),
                     call([this] { ScaleInOutEffect(overlay->homeButton); })));
    }
}

/// The button takes a tap at once, and asks for one when the line is over.
void BeachIceCream::awaitSkip(const DialogueLine& line) {
    dialoguePanel->skipButton->setOpacity(255);
    // For the first line the button can be tapped from the start, but it pulses only after 3.94 s.
    ScaleInOutEffect(dialoguePanel->skipButton, line.words.typingTime);
}

void BeachIceCream::walkToTrolley() {
    dialoguePanel->setVisible(false);
    // Takes 3.3 s, so the pair is still moving for 0.3 s after the shopkeeper begins to speak. The
    // strides are queued behind one another, with the idle loop last.
    fatherAndSon->run(moveBy(3.3, {270, 0}));
    fatherAndSon->setAnimation(1, "Walk_step_1");
    for (const char* stride : {"Walk_step_2", "Walk_step_2", "Walk_step_3"}) fatherAndSon->addAnimation(1, stride);
    fatherAndSon->addAnimation(1, "Idle_EB", Loop::Yes);
}

void BeachIceCream::shopkeeperAsks() {
    shopkeeper->setAnimation(1, "Lipsing");
    // Queues a second round, so the lips move for two lengths of the clip.
    shopkeeper->addAnimation(1, "Lipsing");
    dialoguePanel->speakLine(kShopkeepersQuestion);
    awaitSkip(kShopkeepersQuestion);
}

void BeachIceCream::celebrate() {
    dialoguePanel->setVisible(false);
    particles->ResetParticle(true, windowCenter(), 0.5);
}

// ---- Touches

bool BeachIceCream::onTouchesBegan(const Touch& touch) {
    // Checked before the skip button, and returns at once, so one touch cannot do both.
    if (glm::distance(touchPoint, homeHotSpot->position()) < kHotSpotReach) {
        pressHotSpot();
        return false;
    }
    if (dialoguePanel->skipTap(touch.point)) ConverSationMethod();
    return true;
}

void BeachIceCream::pressHotSpot() {
    audio().stopAllEffects();
    // Cancels the waiting conversation steps, which could otherwise speak during the exit. The
    // return is booked after this clearing so that it is not dropped too.
    stopActions();
    unscheduleAll();
    // Comes after the effects are stopped, or the tap itself would be silenced.
    Tap_Sound();
    homeHotSpot->run(pressFeedback());
    DisableKeyBack();
    // Prevents a second press during the 0.3 s before the map opens.
    DisableTouch();
    after(0.3, [this] { returnToChapterMap(); });
}

} // namespace kelmorath::beach
