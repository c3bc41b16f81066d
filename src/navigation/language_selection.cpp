/*
 * Builds a popup of language pictures over the layer that hosts it and stores the language picked.
 * Close and language buttons share one handler, which tells them apart by tag. A tap disables the
 * whole menu and starts a 0.3 s timer, so the pulse can play before the layer removes itself.
 * Every way out goes through removeFromParentTHIS, which brings the promotion button back.
 */
#include "navigation/language_selection.h"

#include "engine/files/store.h"
#include "navigation/globals.h"
#include "toolkit/helpers.h"

namespace kelmorath {
namespace {

// Both tags lie well above the table's indices 0 to 10, so they cannot be mistaken for a language.
constexpr int kBackdropTag = 1000;
constexpr int kCloseTag = 1001;

struct Language {
    Vec2 position;
    int id;
};

/// A button's tag is its index here.
constexpr Language kLanguages[] = {
    {{269, 594}, 54}, {{440, 594}, 19}, {{605, 594}, 10}, {{765, 594}, 15}, {{269, 393}, 41}, {{440, 393}, 29},
    {{605, 393}, 26}, {{765, 393}, 34}, {{269, 201}, 2},  {{440, 201}, 21}, {{605, 201}, 13},
};

} // namespace

void LanguageSelection::init() {
    hidePromotion();
    if (!isLandscape()) return;

    // A menu item, so that it takes every touch from what lies beneath.
    MenuItem* backdrop = add<Menu>()->addItem("PopUp_Bg.png");
    backdrop->setScaleX(isIphone5 ? 2 : 1.2);
    backdrop->setTag(kBackdropTag);
    backdrop->setPosition(windowCenter());
    backdrop->setOpacity(230);

    createSprite(this, "PopUp_Box.png", windowCenter())->setRotation(90);
    buttons = add<Menu>();
    addButton("PopUp_Close.png", kCloseTag, {880, 691}, 1);
    // The index is picture number and tag at once: 4 shows Language_4.png at {269, 393} and leads
    // to id 41. Reordering the table therefore means renumbering the pictures.
    for (int i = 0; i < std::ssize(kLanguages); ++i) {
        addButton(getFormatedString("Language_%d.png", i), i, kLanguages[i].position, 0.6);
    }
}

void LanguageSelection::addButton(const std::string& picture, int tag, Vec2 position, float scale) {
    MenuItem* button = buttons->addItem(picture, [this](MenuItem& sender) { Button_TouchMethod(sender); });
    button->setTag(tag);
    button->setPosition(position);
    button->setScale(scale);
}

void LanguageSelection::Button_TouchMethod(MenuItem& sender) {
    TapButtonSound();
    const float scale = sender.scale().x;
    sender.run(pulse(0.2, scale - 0.1F, scale + 0.1F));
    buttons->setEnabled(false);
    // Must return before the table is read, since tag 1001 is no index into it.
    if (sender.tag() == kCloseTag) return scheduleOnce(&LanguageSelection::removeFromParentTHIS, 0.3);

    isLanguageByDevice = true;
    LanguageID = kLanguages[sender.tag()].id;
    store().set("IsLocalAppLanguage", true);
    store().set("MyMultiLanguageID", LanguageID);
    demoClass::My_LanguageCodeIs(LanguageID);
    scheduleOnce(&LanguageSelection::navigate, 0.3);
}

void LanguageSelection::navigate() {
    removeFromParentTHIS();
}

void LanguageSelection::removeFromParentTHIS() {
    demoClass::QevPromotion_ShowMoreButton();
    if (isMainScreen) demoClass::QevPromotion_ShowHomeScreenPopup(true);
    removeFromParent();
}

} // namespace kelmorath
