/*
 * Builds the title menu, keeps its parts moving and routes touches to its buttons. A button's tag
 * holds its state: kBusy makes isPressed refuse it until an action changes the tag. The sound
 * settings are globals, which showSwitches both displays and applies. Play locks touch and the
 * back key, then opens the chapter map a second later.
 */
#include "navigation/main_screen.h"

#include "bridge/build_settings.h"
#include "bridge/callbacks.h"
#include "engine/host.h"
#include "navigation/globals.h"
#include "navigation/level_screen.h"
#include "navigation/more_app_button.h"
#include "toolkit/helpers.h"

namespace kelmorath {
namespace {

/// The tag of a button that ignores taps.
constexpr int kBusy = 10;
// isPressed compares with kBusy alone, so any other tag would make the title pressable just as
// well.
constexpr int kTitleIdle = 1;
constexpr const char* kBackground = "View_40_bgi-pad.png";
constexpr const char* kMusic = "MAIN SCREEN MUSIC.mp3";
constexpr const char* kFatherIdle = "Phase_29_idle_with_iblink";

Action hop() {
    return jumpBy(1.0, {0, 0}, 10, 1);
}

// Answers a tap and makes the button refuse further ones for busyFor seconds. The tag ends as
// kNoTag, whatever it was before, which is why the title, with its own idle tag, runs its own
// sequence instead.
void acknowledge(Sprite* button, Seconds busyFor) {
    TapEffect(button);
    TapSound();
    button->setTag(kBusy);
    button->run(sequence(delay(busyFor), TagChangeAction::create(kNoTag)));
}

} // namespace

void MainScreen::preload() {
    textures().get(kBackground);
    audio().preloadMusic(kMusic);
    audio().preloadMusic(LevelScreen::kMusic);
}

void MainScreen::init() {
    hidePromotion();
    squeezeLongSide();
    MainTainMainLS = 1;
    // MoreAppBTNCommon passes this flag on with a tap, and LanguageSelection reads it to decide
    // whether to bring back the home popup. It holds until pressPlay clears it.
    isMainScreen = true;

    particles = add<ParticleSetup>(100);
    createBackground(this, kBackground);
    addFather();
    addTitle();
    addButtons();
    showSwitches();

    privacyLabel = createLabelSystem(this, "Privacy Policy", "Arial Rounded MT Bold", {-80, 10}, 40);
    privacyLabel->setAnchor({0, 0});
    privacyLabel->setBold(true);
    privacyLabel->setZ(1000);
    MoreAppBTNCommon::addInCorner(*this);

    input().setEnabled(true);
    after(1.0, [this] { startMenuMusic(); });
    scheduleOnce(&SceneLayer::EnabledKeyBack, 1.0);
    scheduleOnce(&SceneLayer::Start_Vocal, 1.0);
}

void MainScreen::addFather() {
    const int outward = I5_Width / 2;
    father = createSkeletonAnimation(this, "view-11", 0.9, {754.76 + outward, 73.88}, 1);
    father->setAnimation(1, kFatherIdle);
    run(repeatForever(delay(6.0), call([this] { playCharacterWalk(); })));
}

void MainScreen::addTitle() {
    title = createSprite(this, "MS_Title.png", {378, 583}, 1);
    title->setTag(kBusy);
    title->run(repeatForever(delay(2.0), scaleTo(0.2, 1, 0.95), scaleTo(0.2, 0.95, 1), scaleTo(0.2, 1), hop()));
    // Runs beside the endless loop above and opens the title to taps after 2.5 s.
    title->run(sequence(delay(2.5), TagChangeAction::create(kTitleIdle)));
}

void MainScreen::addButtons() {
    playButton = createSprite(this, "MS_play.png", {249, 229}, 1);
    playButton->run(repeatForever(delay(3.0), hop()));

    // This edition keeps the developer's link and the share button out of reach.
    developerSprite = add<Sprite>(100000000);
    developerSprite->setScale(0);
    developerSprite->setPosition(kParked);
    developerSprite->run(sequence(delay(1.1), parallel(easeBackOut(jumpBy(1.0, {0, 0}, 50, 3)), scaleTo(0.3, 1))));
    shareButton = createSprite(this, "Setting_Share-Button.png", {66 - I5_Width, 6860000}, 1);

    musicSwitch = createSprite(this, "Setting_Sound_On.png", {66 - I5_Width, 695}, 1);
    effectsSwitch = createSprite(this, "Setting_Music_On.png", {66 - I5_Width, 595}, 1);
    for (Sprite* button : {shareButton, musicSwitch, effectsSwitch}) {
        // The turns add up to zero (-4 + 8 - 4), so the buttons do not drift from upright over
        // many rounds.
        button->run(repeatForever(delay(4.0), rotateBy(0.5, -4), rotateBy(1.0, 8), rotateBy(0.5, -4)));
    }
}

/// The pictures' names are crossed: "Sound" is the music's.
void MainScreen::showSwitches() {
    musicSwitch->setPicture(isPlayBackground ? "Setting_Sound_On.png" : "Setting_Sound_Off.png");
    effectsSwitch->setPicture(isPlayVocal ? "Setting_Music_On.png" : "Setting_Music_Off.png");
    // init comes through here too, so the current settings take effect on entry and not just after
    // a tap.
    applySoundSwitches();
}

void MainScreen::Start_Vocal() {
    PlayVocal("Kelmorath.mp3");
}

void MainScreen::playCharacterWalk() {
    // Replaces the idle at once; the two walks then play in turn, and the looping idle is queued
    // last to fill the time until the next call, 6 s after this one.
    father->setAnimation(1, "Phase_29_front_walk_forword_with_trolly");
    father->addAnimation(1, "Phase_29_front_walk_back_with_trolly");
    father->addAnimation(1, kFatherIdle, Loop::Yes);
}

void MainScreen::startMenuMusic() {
    audio().playMusic(kMusic);
    demoClass::QevPromotion_ShowMoreButton();
    demoClass::QevPromotion_ShowHomeScreenPopup(true);
    isMainScreen1 = true;
}

// ---- Input

bool MainScreen::isPressed(const Sprite* button) const {
    return isHit(button) && button->tag() != kBusy;
}

bool MainScreen::onTouchesBegan(const Touch& /*touch*/) {
    // These two tests stand outside the chain below and ignore the busy tag.
    if (isHit(privacyLabel)) host().openUrl(kPrivacyPolicyUrl);
    if (isHit(developerSprite)) pressDeveloper();

    if (isPressed(title)) {
        pressTitle();
    } else if (isPressed(shareButton)) {
        pressShare();
    } else if (isPressed(musicSwitch)) {
        // The global itself is passed by reference, so pressSwitch can flip either setting with
        // the same code.
        pressSwitch(musicSwitch, isPlayBackground);
    } else if (isPressed(effectsSwitch)) {
        pressSwitch(effectsSwitch, isPlayVocal);
    } else if (isPressed(playButton)) {
        pressPlay();
    }
    return true;
}

void MainScreen::onKeyReleased(Key key) {
    if (key == Key::Back) demoClass::getInstance();
}

void MainScreen::pressDeveloper() {
    TapEffect(developerSprite);
    TapSound();
    DisableTouch();
    after(0.4, [this] { openDeveloperPage(); });
}

void MainScreen::openDeveloperPage() {
    // The screen stays in place behind the page, so the touch that pressDeveloper turned off has
    // to come back here.
    EnableTouch();
    host().openUrl(kDeveloperPageUrl);
}

void MainScreen::pressTitle() {
    TapSound();
    Start_Vocal();
    title->setTag(kBusy);
    // The steps add up to 3.8 s (1.3 s of movement and 2.5 s of rest), during which the title
    // refuses taps.
    title->run(sequence(scaleTo(0.3, 0.8), rotateTo(0.2, -10), rotateTo(0.2, 10), rotateTo(0.2, 0), scaleTo(0.2, 1.1),
                        scaleTo(0.2, 1), delay(2.5), TagChangeAction::create(kTitleIdle)));
}

void MainScreen::pressShare() {
    acknowledge(shareButton, 1.0);
    TouchMethod(1.0);
    textures().clear();
    const auto buttons = {musicSwitch, effectsSwitch, shareButton, playButton};
    // Hidden just for the length of the share call; the loop after it must cover the same buttons,
    // or one would stay invisible.
    for (Sprite* button : buttons) button->setVisible(false);
    demoClass::Open_Share_Sheet();
    for (Sprite* button : buttons) button->setVisible(true);
}

void MainScreen::pressSwitch(Sprite* button, bool& setting) {
    acknowledge(button, 0.2);
    // Flipped before showSwitches, which picks the pictures from the globals.
    setting = !setting;
    showSwitches();
}

void MainScreen::pressPlay() {
    acknowledge(playButton, 1.0);
    DisableTouch();
    DisableKeyBack();
    particles->ResetParticle(false, playButton->position(), 0);
    demoClass::QevPromotion_HideMoreButton();
    isMainScreen = false;
    // Touch stays disabled through this second, so no other button can act before the scene
    // changes.
    playButton->after(1.0, [this] { openChapterMap(); });
}

void MainScreen::openChapterMap() {
    if (isshowFullAdAtLevelScreenFromService) demoClass::ShowFullScreenAd();
    // One flag decides both advertisement and transition: with an advertisement the fade is a
    // plain one of 0.1 s, without it the round one.
    replaceScene(SceneId::LevelScreen, isshowFullAdAtLevelScreenFromService ? plainFade(0.1) : roundFade());
}

} // namespace kelmorath
