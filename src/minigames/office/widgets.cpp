/*
 * Hangs ready-placed controls under a given parent and hands back raw pointers to them, with
 * helpers that find a menu's button and animate a press.
 */
#include "minigames/office/widgets.h"

#include "toolkit/helpers.h"

namespace kelmorath::office {

Sprite* addDimmer(Node* parent, int z) {
    Sprite* dimmer = createSprite(parent, kDimmerPicture, windowCenter(), z);
    dimmer->setOpacity(kDimmerOpacity);
    return dimmer;
}

Label* addText(Node* parent, const std::string& text, float fontSize, Vec2 position, int z,
               const std::string& systemFont) {
    auto* label = parent->add<Label>(z, text, FontName{.name = systemFont, .system = true}, fontSize);
    label->setAlignment(Label::Across::Center);
    label->setPosition(position);
    return label;
}

ProgressBar* addCheeseBar(Node* parent, Vec2 position, int troughZ) {
    // The bar is anchored at its left middle so that it grows rightward from a fixed end. This
    // offset leads there from the trough's centre: for a trough at x 400 the bar starts at about
    // 285.19.
    constexpr Vec2 kToLeftEnd{-114.8111, 0.9984};
    createSprite(parent, "mouse_Progress_Back.png", position, troughZ);
    auto* bar = parent->add<ProgressBar>(troughZ + 1, "mouse_Progress_Cheese.png", ProgressBar::Fills::Rightward);
    bar->setAnchor({0, 0.5});
    bar->setPosition(position + kToLeftEnd);
    return bar;
}

Menu* addButton(Node* parent, const std::string& picture, Vec2 position, int z, std::function<void()> action) {
    const auto onRelease = [action = std::move(action)](MenuItem&) { action(); };
    return createButton(parent, picture, picture, onRelease, position, z);
}

// The menu must have a child. The cast is to a reference, so a first child of another type throws
// std::bad_cast instead of giving null.
MenuItem* buttonOf(const Menu* menu) {
    return &dynamic_cast<MenuItem&>(*menu->children().front());
}

void dip(Node* button, Vec2 scale) {
    // A second tap during a dip would otherwise start from a half-shrunken button. The button ends
    // at scale 1, whatever scale it had before.
    button->stopActions();
    button->setScale(1);
    button->run(sequence(scaleTo(0.1, scale.x, scale.y), scaleTo(0.1, 1)));
}

void acknowledge(Node* button) {
    TapButtonSound();
    dip(button, Vec2(0.8));
}

} // namespace kelmorath::office
