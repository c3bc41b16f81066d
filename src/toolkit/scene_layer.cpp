/*
 * Feeds touches and keys to the handlers that a screen overrides, and guards the way out of its
 * scene. Each touch is first converted into the layer's space and kept, which is what hit tests
 * read. Every change of scene must first be claimed from the director, and without a claim nothing
 * is built.
 */
#include "toolkit/scene_layer.h"

#include "bridge/demo_class.h"
#include "engine/action/actions.h"
#include "engine/scene/director.h"
#include "toolkit/custom_actions.h"
#include "toolkit/layout.h"

namespace kelmorath {
namespace {

constexpr float kSqueeze = 0.8F;

std::optional<SceneChange> claimChange(Scene* scene) {
    return scene ? director().claimChange(*scene) : std::nullopt;
}

} // namespace

SceneLayer::SceneLayer(const char* tapClip) : tapClip_(tapClip) {
    const auto withTouchPoint = [this](auto handler) {
        return [this, handler](const Touch& touch) {
            touchPoint = fromScreen(touch.point);
            // The call through a member pointer is still virtual, so the subclass's override runs,
            // with `touchPoint` already set.
            return (this->*handler)(touch);
        };
    };
    touchListener = listen({
        .onTouchBegan = withTouchPoint(&SceneLayer::onTouchesBegan),
        .onTouchMoved = withTouchPoint(&SceneLayer::onTouchesMoved),
        .onTouchEnded = withTouchPoint(&SceneLayer::onTouchesEnded),
    });
    keyListener = listen({.onKeyReleased = [this](Key key) { onKeyReleased(key); }, .enabled = false});
}

void SceneLayer::TouchMethod(Seconds wait) {
    DisableTouch();
    scheduleOnce(&SceneLayer::EnableTouch, wait);
}

void SceneLayer::Tap_Sound() const {
    audio().playEffect(tapClip_);
}

void SceneLayer::Touch_End_MovingSprite(Node* sprite, Vec2 home) {
    // Touch stays off for 0.5 seconds, just longer than the 0.45 of the flight, so the sprite
    // can't be caught on its way.
    TouchMethod(0.5);
    sprite->run(sequence(easeBackOut(moveTo(0.45, home)), LocalZOrderAction::create(1)));
}

bool SceneLayer::isHit(const Node* node) const {
    const Node* space = node->parent();
    // A bounding box is in the space of the node's parent. For a node deeper than a direct child
    // the point therefore goes through screen space into that parent's. A node without a parent is
    // never hit.
    return space && node->boundingBox().contains(space == this ? touchPoint : space->fromScreen(toScreen(touchPoint)));
}

void SceneLayer::hidePromotion() {
    demoClass::QevPromotion_ShowHomeScreenPopup(false);
    demoClass::QevPromotion_HideMoreButton();
}

void SceneLayer::squeezeLongSide() {
    if (!isIphone5) return;
    sideOffset = 130;
    isLandscape() ? setScaleX(kSqueeze) : setScaleY(kSqueeze);
}

void SceneLayer::squeezeWidth() {
    if (isIphone5) setScaleX(kSqueeze);
}

void SceneLayer::lockOpening(Seconds wait) {
    // A schedule of the scene itself, out of reach of a layer that cancels or pauses its own.
    Scene* locked = scene();
    // The scene is used unchecked, so the layer must already be in one.
    locked->setInputLocked(true);
    locked->scheduleOnce("opening lock", wait, [locked] { locked->setInputLocked(false); });
}

bool SceneLayer::replaceScene(SceneId next, Transition transition) {
    const SceneEntry* entry = findScene(next);
    // The table is searched first, so an unknown id doesn't use up the scene's one change.
    const auto change = entry ? claimChange(scene()) : std::nullopt;
    if (change) change->replace(entry->createScene(), transition);
    return change.has_value();
}

bool SceneLayer::pushScene(SceneId next) {
    const SceneEntry* entry = findScene(next);
    const auto change = entry ? claimChange(scene()) : std::nullopt;
    if (change) change->push(entry->createScene());
    return change.has_value();
}

bool SceneLayer::popScene() {
    const auto change = claimChange(scene());
    if (change) change->pop();
    return change.has_value();
}

bool SceneLayer::returnToChapterMap() {
    // `replaceScene` would refuse a second change by itself, but only after the ad had been asked
    // for again.
    if (isLeaving()) return false;
    demoClass::ShowFullScreenAd();
    return replaceScene(SceneId::LevelScreen, roundFade(0.1));
}

bool SceneLayer::isLeaving() {
    return !scene() || scene()->isLeaving();
}

} // namespace kelmorath
