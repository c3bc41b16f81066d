#pragma once

#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"

namespace kelmorath {

/// A button of a `Menu`. It shows a second picture while a finger is on it. It may do without an action.
class MenuItem final : public Sprite {
public:
    using Callback = std::function<void(MenuItem&)>;

    MenuItem(const std::string& normal, const std::string& selected, Callback callback = {});

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    void setSelected(bool selected) { setTexture(selected ? selected_ : normal_); }
    void activate();

private:
    std::shared_ptr<Texture> normal_;
    std::shared_ptr<Texture> selected_;
    Callback callback_;
    bool enabled_ = true;
};

/// A layer of `MenuItem`s. It swallows the touches that land on one, and fires the one under the finger on release.
class Menu : public Layer {
public:
    Menu();

    MenuItem* addItem(const std::string& normal, const std::string& selected, MenuItem::Callback callback = {});
    /// The same picture for both looks.
    MenuItem* addItem(const std::string& picture, MenuItem::Callback callback = {});

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

protected:
    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch& touch);
    virtual void onTouchEnded(const Touch& touch);
    virtual void onTouchCancelled(const Touch& touch);

    Listener* listener;

private:
    MenuItem* itemAt(Vec2 screenPoint) const;
    void select(MenuItem* item);

    NodeRef<MenuItem> selected_;
    int finger_ = 0;
    bool enabled_ = true;
};

} // namespace kelmorath
