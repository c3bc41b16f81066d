// The overlay's result popup, with Replay and Home.

#include "babycare/common_control.h"
#include "babycare/views.h"
#include "engine/files/store.h"
#include "navigation/globals.h"
#include "toolkit/jelly_effects.h"

namespace kelmorath::babycare {
namespace {

constexpr float kButtonGap = 130;
/// The opacity of a button that no longer answers.
constexpr int kInactive = 254;

} // namespace

void CommonControl::createPopup() {
    backdrop = createButton(this, "Complete_PopupBg.png", "Complete_PopupBg.png", {}, windowCenter(), 8);
    backdrop->setVisible(false);
    celebration = add<ParticleSetup>(90000);

    popup = createHidden(this, "level_popup.png", windowCenter(), 10);
    addPopupLabel(getFormatedString("Level%d", WhichBabyBornActivity), 350);
    statusLabel = addPopupLabel("Completed", 275);

    auto* menu = popup->add<Menu>();
    menu->setPosition({popup->width() / 2, 115});
    MenuItem* home = addItem(menu, "Level.png", kHomeItem);
    MenuItem* replay = addItem(menu, "Setting_Replay-Button.png", kReplayItem);
    // Each button is shifted by half the sum of the gap and the other's width, which keeps the
    // pair centred. With home 100 wide and replay 60, home sits at -95 and replay at 115: the
    // outer edges are -145 and 145, with 130 between the buttons.
    home->setX(-(kButtonGap + replay->width()) / 2);
    replay->setX((kButtonGap + home->width()) / 2);

    // Above the window.
    spareHomeMenu = add<Menu>(500);
    spareHomeMenu->setPosition(windowCenter());
    addItem(spareHomeMenu, "Level.png", kHomeItem)->setPosition({150, 875});
}

MenuItem* CommonControl::addItem(Menu* menu, const char* picture, ItemTag tag) {
    // The items share this handler, which tells them apart by the tag set below.
    MenuItem* item = menu->addItem(picture, [this](MenuItem& pressed) { MenuAction(pressed); });
    item->setTag(tag);
    return item;
}

Label* CommonControl::addPopupLabel(const std::string& text, float y) {
    auto* label = popup->add<Label>(0, text, FontName{"bubble_sharp.ttf"}, 60);
    label->setPosition({popup->width() / 2, y});
    return label;
}

void CommonControl::displayLevelCompletePopup() {
    // Changes nothing after a loss, so the outcome test below is what keeps a late call from
    // showing success. The visibility test drops a repeated call.
    markWon();
    if (outcome != Outcome::Won || popup->isVisible()) return;

    for (const Cross& cross : crosses) cross.lit->setVisible(false);
    // Completion is stored here and not in markWon, so leaving between the tenth dot and the popup
    // records nothing. A view without a key is skipped.
    if (const auto key = completionKey(Current_View)) store().set(*key, true);
    openPopup("Completed", "AHA LEVEL COMPLETED.mp3");
    celebration->ResetParticle(true, {512, 100}, 0.6);
}

void CommonControl::displayLevelFailedPopup() {
    openPopup("Failed", "OH LEVEL FAILD.mp3");
}

void CommonControl::openPopup(const char* status, const char* clip) {
    sparkle->setVisible(false);
    sparkle->stop();
    audio().stopAllEffects();
    // Any opacity other than 255 makes isPressed refuse the button, and 254 hardly shows.
    for (Sprite* button : {homeButton, nextButton, previousButton}) button->setOpacity(kInactive);
    ScaleInOutEffect(spareHomeMenu);

    // The overlay is among its parent's children and is paused with them, so it has to be resumed
    // last. Otherwise its own delays, such as the one before a replay, would stand still.
    for (Node* sibling : parent()->children()) sibling->pause();
    parent()->pause();
    resume();

    statusLabel->setText(status);
    backdrop->setVisible(true);
    popup->setVisible(true);
    JellyEffects::SmartJelly_Circle(popup, 1.0, 0.2);
    statusLabel->after(0.5, [clip] { audio().playEffect(clip); });
}

void CommonControl::MenuAction(MenuItem& item) {
    // Input is on again when the next scene's fade ends, or in the next overlay's `init`.
    press(&item);

    if (item.tag() == kReplayItem) {
        after(0.5, [this] { changeScene(); });
    } else if (item.tag() == kHomeItem) {
        returnToChapterMap();
    } else if (item.tag() == kNextItem) {
        ++WhichBabyBornActivity;
        after(0.3, [this] { NextPrevAction(); });
    }
}

void CommonControl::changeScene() {
    // Replay builds the current view's scene anew, so the score starts from zero again.
    if (const auto phase = sceneOfView(Current_View)) replaceScene(*phase, kNoTransition);
}

} // namespace kelmorath::babycare
