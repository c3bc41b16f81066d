/*
 * Runs the jog from the first tap to its result. That tap parks the start overlay, sets the road
 * in motion and starts the energy drain, which is an action on the bar and ends in StopGame. Coins
 * and bottles report back through rewardCoin and refillEnergy. Winning, crashing and tiring all
 * pass through endRun, which halts the run before the result popup can settle it; the two losses
 * wait a few seconds first, and a win in that time cancels them.
 */
#include "minigames/kidsfun/jogging_view.h"

#include "minigames/kidsfun/popup_common.h"
#include "toolkit/helpers.h"

namespace kelmorath::kidsfun {
namespace {

constexpr const char* kFont = "BD_Cartoon_Shout.ttf";
// Indexed by lane, so the order must match kLeftLane and kRightLane.
constexpr Vec2 lanePositions[] = {{391, 102}, {627, 67}};
constexpr const char* idleAnimations[] = {"Idle", "Idle"};
constexpr const char* runAnimations[] = {"Run"};

constexpr float kFull = 100;
constexpr float kDistanceOfACoin = 2;
constexpr float kEnergyOfABottle = 5;

// The first three mark children of the layer, the last an action, so that win can find what it has
// to cancel.
enum Tag { kStartOverlayTag = 2222, kResultPopupTag = 2326, kTiredLabelTag = 5555, kPendingFailureTag };

Action scrollAnimation() {
    return animateFrames(numbered("Jogging_Bg_Anim_%d.png", 4), 0.1);
}

Label* addLabel(Node* parent, const char* text, float fontSize, Vec2 position, int z = 0) {
    auto* label = parent->add<Label>(z, text, FontName{kFont}, fontSize);
    label->setPosition(position);
    return label;
}

} // namespace

JoggingView::JoggingView() : SceneLayer("Other button.mp3") {}

// ---- The scene

void JoggingView::init() {
    hidePromotion();
    settingsPanel = add<SettingPanel8>(100);
    scrollBackground = createSprite(this, "Jogging_Bg_Anim_1.png", windowCenter(), -2);
    AddParticle(this, "SkyParticle.plist", {512, 700}, false, false, 0);
    joggers = Joggers::addTo(this, lanePositions[laneIndex], 8);
    schedule(&JoggingView::RandomAnimation);
    createGauges();
    leftControl = createSprite(this, "LeftControl.png", {181, 174}, 10);
    rightControl = createSprite(this, "RightControl.png", {846, 172}, 10);
    createStartOverlay();
    input().setEnabled(true);
    addCloudAnimation();
    squeezeWidth();
    StartView();
}

void JoggingView::createGauges() {
    kmPanel = createSprite(this, "Km_Back.png", {949, 726});
    kmLabel = addLabel(kmPanel, "0.00 KM", 23, {71, 31});
    kmLabel->setColor({80, 15, 224});

    Sprite* distanceBack = createSprite(this, "Jogging_Progress_Back.png", {745, 731});
    distanceBar = distanceBack->add<ProgressBar>(0, "Jogging_Progress.png", ProgressBar::Fills::Rightward);
    distanceBar->setPosition({149, 33});

    Sprite* energyBack = createSprite(this, "WaterProgress_Back.png", {974 + I5_Width, 398});
    energyBar = energyBack->add<ProgressBar>(0, "WaterProgressbar.png", ProgressBar::Fills::Upward);
    energyBar->setPosition({42, 161});
}

void JoggingView::createStartOverlay() {
    startOverlay = add<Layer>(10);
    startOverlay->setTag(kStartOverlayTag);
    createSprite(startOverlay, "Complete_PopupBg.png", windowCenter());
    createSprite(startOverlay, "Complete_PopupBg.png", windowCenter());
    tapToStartLabel = addLabel(startOverlay, "Tap To Start", 70, windowCenter());
    tapToStartLabel->setScale(0);
}

void JoggingView::StartView() {
    tapToStartLabel->run(repeatForever(pulse(0.3, 1.1)));
    // A low bar for show behind the overlay; startRun sets it to full.
    energyBar->setPercent(10);
}

// ---- The run

bool JoggingView::onTouchesBegan(const Touch& /*touch*/) {
    // The overlay's place tells whether the run has begun. The first touch only starts it, even
    // when it lands on an arrow.
    if (startOverlay->position() != kParked) {
        startRun();
    } else if (isHit(rightControl) && laneIndex == kLeftLane) {
        NextAction();
    } else if (isHit(leftControl)) {
        PreviousAction();
    }
    return true;
}

void JoggingView::startRun() {
    startOverlay->setPosition(kParked);
    setRoadInMotion();
    drainEnergyFrom(kFull);
}

// Shared by start and resume, so it leaves the energy alone: startRun fills it, while ResumeGame
// lets it go on from where it stood.
void JoggingView::setRoadInMotion() {
    joggers.play(randomOf(runAnimations));
    // Each full turn of the background adds 0.01 KM, so the distance shown stands still whenever
    // the road does.
    scrollBackground->run(repeatForever(scrollAnimation(), call([this] { updateKMString(); })));
    scheduleUpdate();
    schedule(&JoggingView::GenerateRandom, 1.4);
    schedule(&JoggingView::addCloudAnimation, 4.0);
}

void JoggingView::PauseGame() {
    unschedule(&JoggingView::GenerateRandom);
    unschedule(&JoggingView::addCloudAnimation);
    unscheduleUpdate();
    scrollBackground->stopActions();
    joggers.runner->setAnimation(Joggers::kTrack, randomOf(idleAnimations));
    // Paused, not stopped, because the action holds both the time left and the call of StopGame.
    energyBar->pause();
}

void JoggingView::ResumeGame() {
    setRoadInMotion();
    energyBar->resume();
}

void JoggingView::NextAction() {
    changeLane(kRightLane, rightControl, "Run_Right");
}

void JoggingView::PreviousAction() {
    changeLane(kLeftLane, leftControl, "Run_Left");
}

void JoggingView::changeLane(Lane lane, Sprite* control, const char* animation) {
    if (lane == laneIndex) return;
    audio().playEffect("left right arrow tap.mp3");
    TapEffect(control);
    // The lane changes at once, while the runner is still on his way, so a tap on the other arrow
    // can turn him back in mid-move. Hits go by his real position, not by this index.
    laneIndex = lane;
    // Ends a move still under way, which would otherwise pull against the new one.
    joggers.runner->stopActions();
    joggers.play(animation);
    // The move takes as long as the animation, so both finish together. RandomAnimation then has
    // the normal run waiting behind it.
    joggers.runner->run(moveTo(getAnimationDuration(joggers.runner, animation), lanePositions[lane]));
}

Seconds JoggingView::getAnimationDuration(const Skeleton* skeleton, std::string_view name) {
    return GetAnimationDuration(skeleton, name);
}

/// Keeps one animation waiting behind the one that plays.
void JoggingView::RandomAnimation() {
    if (joggers.hasQueued()) return;
    // A still background means that the run has not begun or is paused.
    if (!scrollBackground->isBusy()) {
        joggers.queue(randomOf(idleAnimations));
    } else if (energyBar->percent() > 0) {
        joggers.queue(randomOf(runAnimations));
    }
}

void JoggingView::updateKMString() {
    // Counts in whole hundredths: after 0.99 comes 1.00, and the padding writes five hundredths as
    // 1.05.
    if (++kmHundredths == 100) {
        kmHundredths = 0;
        ++kmWhole;
    }
    kmLabel->setText(fmt::format("{}.{:02} KM", kmWhole, kmHundredths));
}

void JoggingView::addCloudAnimation() {
    // Starts beyond the left edge, at a height from 650 to 768.
    Sprite* cloud = createSprite(this, "Jogging_Cloud.png", {-300 - I5_Width, 650 + randomBelow(119)}, -1);
    cloud->run(sequence(moveBy(25, {1500, 0}), removeSelf()));
}

// ---- Distance and energy

/// The bar has not moved yet when it is read, so the winning coin is the one after that which fills it.
void JoggingView::rewardCoin() {
    // Starts from the target, not from what the bar shows, so a coin that lands within the 0.2 s
    // of the last one still counts in full.
    distanceBar->run(progressFromTo(0.2, distanceTarget, distanceTarget + kDistanceOfACoin));
    distanceTarget += kDistanceOfACoin;
    logLine("{:f}", distanceTarget);
    if (distanceBar->percent() == kFull) win();
}

/// One percent a second. From above 100 the bar shows full for a while.
void JoggingView::drainEnergyFrom(float percent) {
    // The old drain goes first, as it would reach zero on its own schedule and call StopGame too
    // early.
    energyBar->stopActions();
    energyBar->setPercent(percent);
    energyBar->run(sequence(progressFromTo(percent, percent, 0), call([this] { StopGame(); })));
}

void JoggingView::refillEnergy() {
    // At 40 percent a bottle starts a new drain from 45, which lasts 45 s.
    drainEnergyFrom(energyBar->percent() + kEnergyOfABottle);
}

// ---- The three endings

void JoggingView::endRun() {
    // Stops the loop in update that may be running right now; unscheduling only prevents later
    // frames.
    runEnded = true;
    scrollBackground->stopActions();
    stopTraffic();
    // Otherwise the drain would still reach StopGame after a crash or a win.
    energyBar->stopActions();
    unschedule(&JoggingView::GenerateRandom);
    // Otherwise a run could be queued behind the closing animation.
    unschedule(&JoggingView::RandomAnimation);
    unscheduleUpdate();
    DisableKeyBack();
    DisableTouch();
}

/// Coins in flight still land after the run has ended. One may turn a loss into a win, but there is only one result.
void JoggingView::win() {
    // Covers a further coin after the win, and a failure that is already on show.
    if (childByTag(kResultPopupTag)) return;
    // The two losses wait in different places: a crash in a tagged action of this layer, tiredness
    // in the actions of its label. Both must go, or a failure would follow the win.
    stopAction(kPendingFailureTag);
    removeChildByTag(kTiredLabelTag);

    addResultPopup(100000)->CallLevelInJoggingCompleted();
    audio().playEffect("progressbar fill.mp3");
    endRun();
}

void JoggingView::crash(Node& /*hurdle*/) {
    endRun();
    audio().playEffect("hurdle.mp3");
    joggers.play("injurd", Loop::Yes);
    // Halts a change of lane, so he falls where he was hit.
    joggers.runner->stopActions();
    run(sequence(delay(3.0), call([this] { showFailure(); })).tagged(kPendingFailureTag));
}

/// The energy has run out.
void JoggingView::StopGame() {
    endRun();
    joggers.play("Idle_To_Energy");
    joggers.queue("Energy", Loop::Yes);

    Label* tired = addLabel(this, "I am so tired", 80, windowCenter(), 1000);
    tired->setTag(kTiredLabelTag);
    tired->setOutline(kBlack, 2);
    tired->setScale(0);
    // The label carries the wait for the failure popup, 2 + 0.5 + 1 = 3.5 s, so removing it early
    // calls the failure off.
    tired->run(easeBounceInOut(
        sequence(delay(2.0), scaleTo(0.5, 1), delay(1.0), removeSelf(), call([this] { showFailure(); }))));
}

void JoggingView::showFailure() {
    addResultPopup(10000)->CallLevelFailed();
}

PopupCommon* JoggingView::addResultPopup(int z) {
    auto* popup = add<PopupCommon>(z);
    // Success and failure share this tag, by which win sees that a result is already up.
    popup->setTag(kResultPopupTag);
    return popup;
}

} // namespace kelmorath::kidsfun
