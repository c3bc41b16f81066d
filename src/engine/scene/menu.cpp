/*
 * Turns touches into presses of picture buttons. A touch that begins on an item makes its finger
 * the menu's own, moves select whatever item lies under that finger, and the lift fires the item
 * selected last. The selection is a `NodeRef`, so an item that is removed under the finger reads
 * as null and is not fired.
 */
#include "engine/scene/menu.h"

#include "engine/render/texture.h"

namespace kelmorath {

MenuItem::MenuItem(const std::string& normal, const std::string& selected, Callback callback)
    : Sprite(normal), normal_(texture()), selected_(textures().get(selected)), callback_(std::move(callback)) {}

void MenuItem::activate() {
    if (enabled_ && callback_) callback_(*this);
}

// The callbacks go through virtual methods, so a subclass can override each phase of a touch. They
// may capture `this` because the node owns its listener.
Menu::Menu()
    : listener(listen({
          .onTouchBegan = [this](const Touch& touch) { return onTouchBegan(touch); },
          .onTouchMoved = [this](const Touch& touch) { onTouchMoved(touch); },
          .onTouchEnded = [this](const Touch& touch) { onTouchEnded(touch); },
          .onTouchCancelled = [this](const Touch& touch) { onTouchCancelled(touch); },
          .swallows = true,
      })) {
    setCascading(true);
}

MenuItem* Menu::addItem(const std::string& normal, const std::string& selected, MenuItem::Callback callback) {
    return add<MenuItem>(static_cast<int>(children().size()), normal, selected, std::move(callback));
}

MenuItem* Menu::addItem(const std::string& picture, MenuItem::Callback callback) {
    return addItem(picture, picture, std::move(callback));
}

MenuItem* Menu::itemAt(Vec2 screenPoint) const {
    for (Node* child : children()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        // Only the item's own visibility is tested here; the callers that begin or end a press
        // check `isShown` for the menu and its ancestors.
        if (item && item->isVisible() && item->isEnabled() && item->screenBox().contains(screenPoint)) return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    if (selected_) selected_->setSelected(false);
    selected_ = item;
    if (item) item->setSelected(true);
}

/// The newest finger takes the menu over, so a lift that was lost never blocks it.
bool Menu::onTouchBegan(const Touch& touch) {
    MenuItem* item = enabled_ && isShown() ? itemAt(touch.point) : nullptr;
    if (!item) return false;
    finger_ = touch.id;
    select(item);
    return true;
}

void Menu::onTouchMoved(const Touch& touch) {
    if (touch.id == finger_) select(itemAt(touch.point));
}

void Menu::onTouchEnded(const Touch& touch) {
    if (touch.id != finger_) return;
    // Kept before `select` clears it. The callback comes last, when the menu's state is already
    // settled.
    MenuItem* item = selected_;
    select(nullptr);
    if (item && enabled_ && isShown()) item->activate();
}

void Menu::onTouchCancelled(const Touch& touch) {
    if (touch.id == finger_) select(nullptr);
}

} // namespace kelmorath
