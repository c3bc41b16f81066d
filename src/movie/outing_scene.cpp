/*
 * Gives the outing's scenes their shared frame and one drag at a time. carry() starts it, moves of
 * the same finger bring the item along, and it ends in onDrop at the target or, through release(),
 * in onMiss.
 */
#include "movie/outing_scene.h"

#include "toolkit/helpers.h"

#include <glm/common.hpp>

namespace kelmorath::movie {

bool Target::isMetBy(const Rect& box) const {
    // An axis has a positive gap only where box and target are apart on it. A box from {0, 0} to
    // {10, 10} and a target of no size at {13, 14} give {3, 4}, a distance of 5.
    const Vec2 gap = glm::max(point - (box.origin + box.size), box.origin - (point + size));
    return glm::length(glm::max(gap, Vec2(0))) <= reach;
}

void OutingScene::buildFrame() {
    hidePromotion();
    settingPanel = add<SettingPanel4>(1000);
    idleVocalNode = add<Sprite>(100);
    idleVocalNode->setPosition({60, windowSize().y - 60});
    squeezeWidth();
}

void OutingScene::startIdleReminder() {
    remindsIdleChild_ = true;
    idleVocalNode->after(30, [this] { startIdleVocal(idleVocalNode); });
}

void OutingScene::lowerBy(float drop, Node* background) {
    setY(-drop);
    // Raised by as much as the layer sinks, so that the background stays put.
    background->setY(background->y() + drop);
    settingPanel->setY(drop);
}

void OutingScene::hintDrag(Seconds wait, Vec2 from, Vec2 to) const {
    hintLayer->OneWayHintAnimation(wait, from, to, kEndlessly, 2);
}

// ---- Carrying

void OutingScene::carry(Drag drag) {
    drag_ = std::move(drag);
    hideUI();
}

bool OutingScene::follow(Node& item, Vec2 position) {
    item.setPosition(position);
    return true;
}

// Needs a drag in hand. It empties drag_ before the callback runs, so that the callback may start
// another carry().
OutingScene::Drag OutingScene::endDrag() {
    showUI();
    return *std::exchange(drag_, std::nullopt);
}

bool OutingScene::onTouchesBegan(const Touch& touch) {
    if (drag_) {
        // The carrying finger cannot come down again unless its release was lost.
        if (touch.id == finger_) release();
        return false;
    }
    finger_ = touch.id;
    idleVocalNode->stopActions();
    onPress();
    return true;
}

void OutingScene::onTouchesMoved(const Touch& touch) {
    if (!drag_ || touch.id != finger_ || !follow(*drag_->item, touchPoint + drag_->lift)) return;
    if (drag_->target.isMetBy(drag_->item->boundingBox())) endDrag().onDrop();
}

void OutingScene::onTouchesEnded(const Touch& touch) {
    if (touch.id == finger_) release();
}

void OutingScene::onResume() {
    // A drag does not outlast a pause: its item goes back through onMiss.
    if (drag_) release();
}

void OutingScene::release() {
    idleVocalNode->stopActions();
    if (remindsIdleChild_) startIdleVocal(idleVocalNode);
    if (drag_) endDrag().onMiss();
}

} // namespace kelmorath::movie
