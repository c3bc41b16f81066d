#pragma once

#include "engine/scene/menu.h"

namespace kelmorath {

/// A menu that swallows nothing, and fires only if the finger lifts at exactly the x where it came down.
class TouchBeganMenu final : public Menu {
public:
    using Items = std::vector<std::shared_ptr<MenuItem>>;

    /// At the window's centre.
    static std::shared_ptr<TouchBeganMenu> createWithArray(const Items& items);
    static std::shared_ptr<TouchBeganMenu> createWithItems(std::initializer_list<std::shared_ptr<MenuItem>> items) {
        return createWithArray(items);
    }
    template <class... Item>
    static std::shared_ptr<TouchBeganMenu> create(Item... items) {
        return createWithItems({items...});
    }
    /// Makes one, places it and adds it to the parent.
    static TouchBeganMenu* btnAdd(Node* parent, Vec2 position, const Items& items);

    void initWithArray(const Items& items);

private:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    float beganX_ = 0;
};

} // namespace kelmorath
