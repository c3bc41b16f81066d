/*
 * Lays out titled thumbnails in pages, turns the pages and sends a tap to the one thing it hits.
 * The background's tag is the page number, and the looks follow from it: items off the page shrink
 * to 0, and a paging button that leads nowhere is dimmed. A subclass calls build and supplies what
 * a pick or Home leads to, which runs after the pulse of the tapped sprite.
 */
#include "navigation/thumbnail_screen.h"

#include "toolkit/helpers.h"

#include <algorithm>

namespace kelmorath {
namespace {

// Opacity doubles as the paging buttons' state: onTouchesBegan answers one only at exactly this
// value.
constexpr int kResponding = 255;
constexpr int kDimmed = 100;

} // namespace

void ThumbnailScreen::build(const char* homePicture, const char* thumbnailFile, std::span<const Item> items,
                            int shown) {
    hidePromotion();
    squeezeLongSide();
    pageBackground = createBackground(this, "LS_Bg.png");
    homeButton = createSprite(this, homePicture, {70 - sideOffset, windowSize().y - 70}, 10);

    for (int number = 1; const Item& item : items) {
        thumbnails.push_back(addThumbnail(getFormatedString(thumbnailFile, number++), item));
    }
    // Needs the thumbnails, from which lastPage is counted, and precedes the scaling, which reads
    // the tag. Item 6 gives page 1, and a number past the end gives the last page.
    pageBackground->setTag(std::clamp(shown / kPageSize, 0, lastPage()));
    for (std::size_t i = 0; i < thumbnails.size(); ++i) thumbnails[i]->setScale(isOnPage(i) ? 1 : 0);

    // With one page the buttons stay null, and turnPage and dimPagingButtons are never reached.
    if (lastPage() > 0) {
        nextButton = createSprite(this, "Setting_Next-Button.png", {windowSize().x - 60 + sideOffset, 416}, 1);
        previousButton = createSprite(this, "Setting_Previous.png", {60 - sideOffset, 416}, 1);
        dimPagingButtons();
    }
    scheduleOnce(&SceneLayer::Start_Vocal, 1.0);
}

Sprite* ThumbnailScreen::addThumbnail(const std::string& file, const Item& item) {
    Sprite* thumbnail = createSprite(this, file, item.position, 1);
    createLabel(thumbnail, item.title, "Marker Felt.ttf", {thumbnail->width() / 2, -30}, 30, kBlue)
        ->setOutline(kWhite, 2);
    // Each thumbnail draws its own pause of 5 to 8 seconds, so that they do not rock in step.
    thumbnail->run(repeatForever(delay(randomBetween(5, 8)), rotateTo(0.5, 2), rotateTo(0.5, -2), rotateTo(0.5, 0)));
    return thumbnail;
}

bool ThumbnailScreen::onTouchesBegan(const Touch& /*touch*/) {
    const auto isPressed = [this](Sprite* button) {
        return button && button->opacity() == kResponding && isHit(button);
    };
    // Searches all pages, so the index counts through the whole list: the first item of the second
    // page is 5. Thumbnails scaled to 0 must not count as hit, since they may share a place with a
    // shown one.
    const auto picked = std::ranges::find_if(thumbnails, [this](Sprite* thumbnail) { return isHit(thumbnail); });

    if (isHit(homeButton)) {
        pressHome();
    } else if (isPressed(nextButton)) {
        turnPage(nextButton, +1);
    } else if (isPressed(previousButton)) {
        turnPage(previousButton, -1);
    } else if (picked != thumbnails.end()) {
        pick(static_cast<int>(picked - thumbnails.begin()));
    } else {
        return true;
    }
    return false;
}

void ThumbnailScreen::holdInput(Seconds wait) {
    TouchMethod(wait);
    audio().stopAllEffects();
}

void ThumbnailScreen::pressHome() {
    holdInput(0.5);
    leaveByHome();
}

// Separate from pressHome, so that a subclass can leave without holdInput.
void ThumbnailScreen::leaveByHome() {
    demoClass::QevPromotion_HideMoreButton();
    TapSound();
    homeButton->run(sequence(pressFeedback(), call([this] { UINevigate(1); })));
}

void ThumbnailScreen::turnPage(Sprite* button, int step) {
    holdInput(0.5);
    TapSound();
    // Needs no clamp: at either end the button is dimmed, and a tap on it does not get here.
    pageBackground->setTag(page() + step);
    ChangeLevel();
    button->run(pressFeedback());
}

void ThumbnailScreen::ChangeLevel() {
    for (std::size_t i = 0; i < thumbnails.size(); ++i) thumbnails[i]->run(scaleTo(0.2, isOnPage(i) ? 1 : 0));
    dimPagingButtons();
}

void ThumbnailScreen::dimPagingButtons() {
    previousButton->setOpacity(page() > 0 ? kResponding : kDimmed);
    nextButton->setOpacity(page() < lastPage() ? kResponding : kDimmed);
}

void ThumbnailScreen::pick(int index) {
    // Comes first, as RedirectToPlayArea may depend on these globals after the pulse.
    notePick(index);
    demoClass::QevPromotion_HideMoreButton();
    holdInput(2.0);
    add<ParticleSetup>(100)->ResetParticle(false, thumbnails[index]->position(), 0.1);
    thumbnails[index]->run(sequence(pressFeedback(), call([this] { RedirectToPlayArea(); })));
}

} // namespace kelmorath
