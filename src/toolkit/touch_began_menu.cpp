/*
 * Carries the x of a touch from its beginning to its end, where it decides whether the base menu
 * gets a release or a cancellation.
 */
#include "toolkit/touch_began_menu.h"

namespace kelmorath {

std::shared_ptr<TouchBeganMenu> TouchBeganMenu::createWithArray(const Items& items) {
    auto menu = makeNode<TouchBeganMenu>();
    menu->initWithArray(items);
    return menu;
}

TouchBeganMenu* TouchBeganMenu::btnAdd(Node* parent, Vec2 position, const Items& items) {
    const auto menu = createWithArray(items);
    // Has to follow the creation, which puts the menu at the window's centre.
    menu->setPosition(position);
    parent->addChild(menu);
    return menu.get();
}

void TouchBeganMenu::initWithArray(const Items& items) {
    listener->swallows = false;
    setPosition(windowCenter());
    for (int z = 0; const auto& item : items) addChild(item, z++);
}

bool TouchBeganMenu::onTouchBegan(const Touch& touch) {
    beganX_ = touch.point.x;
    return Menu::onTouchBegan(touch);
}

void TouchBeganMenu::onTouchEnded(const Touch& touch) {
    // The y is not compared, so a finger that slid straight up or down still counts as released.
    touch.point.x == beganX_ ? Menu::onTouchEnded(touch) : onTouchCancelled(touch);
}

} // namespace kelmorath
