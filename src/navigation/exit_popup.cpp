#include "navigation/exit_popup.h"

#include "engine/scene/director.h"
#include "navigation/globals.h"
#include "navigation/introductions.h"
#include "toolkit/helpers.h"

#include <algorithm>
#include <utility>

namespace kelmorath {
namespace {

/// In front of the whole scene, wherever the opener is in it.
constexpr float kFront = 500;
constexpr const char* kFont = "arialbd_0.ttf";
constexpr Vec2 kNoPlace{887, 520};

constexpr int kLists[] = {kPregnancyList,    kBabyCareList, kFatherAndSonList, kBallGameList, kBeachList,
                          kLittleHelperList, kKidsFunList,  kMomIsAwayList,    kSignsList};

void returnToPhaseList(Scene& leaving, const SceneChange& change) {
    // Nothing of the scene that is left may sound on, nor start to in what remains of this step.
    ExitPopup::pauseRecursive(&leaving, true);
    audio().stopAllEffects();
    // It may have switched dispatching off meanwhile, and no fade follows that would switch it on.
    input().setEnabled(true);

    const bool toList = std::ranges::count(kLists, LevelScreenIndex) > 0;
    if (!toList) demoClass::ShowFullScreenAd();
    change.replace(findScene(toList ? findIntroduction(LevelScreenIndex)->opens : SceneId::LevelScreen)->createScene());
}

} // namespace

ExitPopup* ExitPopup::open(SceneLayer& opener) {
    const auto isPopup = [](Node* child) { return dynamic_cast<ExitPopup*>(child) != nullptr; };
    if (opener.isLeaving() || std::ranges::any_of(opener.children(), isPopup)) return nullptr;
    // Many scenes hide their overlay during a drag, and the popup would be hidden with it.
    opener.setVisible(true);
    auto* popup = opener.add<ExitPopup>(1000);
    popup->PauseMethod();
    return popup;
}

void ExitPopup::init() {
    hidePromotion();
    demoClass::Show_Small_Ad();

    dimmer = createSprite(this, "Complete_PopupBg.png", windowCenter() + Vec2(0, isLandscape() ? 0 : 40));
    dimmer->setGlobalZ(kFront);
    for (int copy = 0; copy < 4; ++copy) createSprite(dimmer, "Complete_PopupBg.png", dimmer->size() / 2.F, 1);

    boxLayer = add<Layer>();
    boxLayer->setPosition(isLandscape() ? Vec2(0, -20) : Vec2(-600, -270));
    boxLayer->setScale(isLandscape() ? 1 : 1.2);
    createSprite(boxLayer, "Exit_Popup.png", {884, 576})->setGlobalZ(kFront);
    yesButton = addButton("Yes", {745, 520});
    noButton = addButton("No", kNoPlace);

    Label* message = createLabel(boxLayer, "Are You Sure You Want To Exit?", kFont, {881, 600}, 30);
    message->setBox({400, 200});
    message->setAlignment(Label::Across::Center);
    message->setGlobalZ(kFront);

    scheduleOnce(&SceneLayer::EnabledKeyBack, 1.0);
    input().setEnabled(true);
    touchListener->swallows = true;
    scheduleUpdate();
}

Sprite* ExitPopup::addButton(const char* title, Vec2 position) {
    Sprite* button = createSprite(boxLayer, "Exit_PopupBtn.png", position);
    button->setGlobalZ(kFront);
    Label* label = createLabel(button, title, kFont, button->size() / 2.F + Vec2(0, 10), 40);
    label->setOutline(kBlack, 2);
    label->setGlobalZ(kFront);
    return button;
}

/// No takes the more-apps button's place while that is not shown.
void ExitPopup::update(float /*dt*/) {
    const bool placeTaken = MoreBTNExit && MoreBTNExit->button->isVisible();
    noButton->setPosition(kNoPlace + Vec2(placeTaken ? 0 : 140, 0));
}

// ---- The pause protocol

void ExitPopup::pauseRecursive(Node* node, bool pause) {
    pause ? node->pause() : node->resume();
    for (Node* child : node->children()) pauseRecursive(child, pause);
}

/// The whole scene if a screen opened the popup; the activity if its overlay did.
Node* ExitPopup::frozenTree() const {
    return parent()->parent() ? parent()->parent() : parent();
}

void ExitPopup::PauseAllActivity() {
    const auto freeze = [this](const auto& self, Node* node) -> void {
        if (!node->isPaused()) {
            node->pause();
            frozen_.push_back(shared(node));
        }
        for (Node* child : node->children()) self(self, child);
    };
    freeze(freeze, frozenTree());
}

void ExitPopup::ResumeAllActivity() {
    for (const std::weak_ptr<Node>& node : std::exchange(frozen_, {})) {
        if (const auto alive = node.lock()) alive->resume();
    }
}

void ExitPopup::PauseMethod() {
    audio().pauseAllEffects();
    PauseAllActivity();
    // The buttons and the dimmer stay paused, but have no action yet and so will run the ones that a tap gives them.
    resume();

    MoreBTNExit = boxLayer->add<MoreAppBTNCommon>(100);
    MoreBTNExit->button->setPosition({1020, 520});
    MoreBTNExit->button->setGlobalZ(kFront);
}

void ExitPopup::ResumeMethod() {
    ResumeAllActivity();
}

// ---- Yes and No

bool ExitPopup::onTouchesBegan(const Touch& /*touch*/) {
    if (isHit(yesButton) && !yesButton->isBusy()) {
        press(yesButton, &ExitPopup::confirmExit);
    } else if (isHit(noButton) && !noButton->isBusy()) {
        press(noButton, &ExitPopup::cancelExit);
    }
    return true;
}

void ExitPopup::press(Sprite* button, void (ExitPopup::*answer)()) {
    TapEffect(button);
    TapButtonSound();
    DisableTouch();
    dimmer->after(0.4, [this, answer] { (this->*answer)(); });
}

void ExitPopup::letSceneGoOn() {
    touchListener->swallows = false;
    EnableTouch();
    ResumeMethod();
    demoClass::Hide_Small_Ad();
    demoClass::Show_Banner();
}

void ExitPopup::confirmExit() {
    letSceneGoOn();
    // The scene runs for another 0.1 s. Claiming its change now keeps it from going anywhere else, and the wait is the
    // scene's own, so that nothing the activity does to its children can lose it.
    Scene* leaving = scene();
    if (const auto change = director().claimChange(*leaving)) {
        leaving->scheduleOnce("exit", 0.1, [leaving, change] { returnToPhaseList(*leaving, *change); });
    }
}

void ExitPopup::cancelExit() {
    letSceneGoOn();
    audio().resumeAllEffects();
    removeFromParent();
}

} // namespace kelmorath
