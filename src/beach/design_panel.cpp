/*
 * Offers three designs for one tier at a time and shows the chosen one while that tier is scraped
 * free. The calls go round in order: offerFirstTier opens the panel, designAt finds the thumb
 * under a tap, showChoice swaps the panel for the choice layer, and finishTier rolls that up and
 * has thirdEffect open the panel for the next tier. panelTier, designPanelOpen and multiTap decide
 * which thumbs can be hit and when.
 */
#include "beach/design_panel.h"

#include "toolkit/helpers.h"

namespace kelmorath::beach {
namespace {

constexpr Vec2 kTopEdge{134, 622};
constexpr Vec2 kMiddle{134, 428};
constexpr const char* kOpeningClip = "castle panel open.mp3";

// The design comes first in the name: thumbPicture(1, 2) gives Ph04_Castel02_Thumb01.png.
std::string thumbPicture(int tier, int design) {
    return fmt::format("Ph04_Castel0{}_Thumb0{}.png", design, tier);
}

} // namespace

void DesignPanel::init() {
    designPanel = createSprite(this, "Ph04_Panel_Full.png", kTopEdge);
    designPanel->setAnchor({0.5, 1});
    designPanel->setScaleY(0);
    addThumbs();
    addChoiceLayer();
}

void DesignPanel::addThumbs() {
    for (int tier = 1; tier <= kTierCount; ++tier) {
        for (int design = 1; design <= kDesignCount; ++design) {
            Sprite* thumb = createSprite(designPanel, thumbPicture(tier, design), {86, 390 - 100 * design}, 2);
            thumb->setScale(tier == panelTier ? 1 : 0);
            designThumbs[tier - 1][design - 1] = thumb;
        }
    }
}

void DesignPanel::addChoiceLayer() {
    choiceLayer = add<Layer>();
    choiceLayer->setVisible(false);
    choicePanel = createSprite(choiceLayer, "Ph04_Panel_Trans.png", kTopEdge);
    choicePanel->setAnchor({0.5, 1});
    createSprite(choiceLayer, "Ph04_Panel_Top.png", kMiddle);
    choiceBottom = createSprite(choiceLayer, "Ph04_Panel_Bottom.png", kMiddle);
    for (int tier = 1; tier <= kTierCount; ++tier) {
        choicePreviews[tier - 1] = createSprite(choiceLayer, thumbPicture(tier, tier), {132, 524});
        choicePreviews[tier - 1]->setScale(tier == panelTier ? 1 : 0);
    }
}

void DesignPanel::offerFirstTier() {
    designPanelOpen = true;
    designPanel->run(sequence(delay(1.0), SoundAction::create("Ph04_LET'S MAKE THE CASTLE NOW .mp3", 2.0),
                              scaleTo(1.0, 1), SoundAction::create(kOpeningClip, 1.12)));
}

/// Offers the second or the third tier.
void DesignPanel::thirdEffect() {
    designPanelOpen = true;
    choiceLayer->setScale(0);
    choicePreviews[panelTier - 1]->setScale(1);
    scaleThumbs(1);
    // showChoice left both scales at 0. The width has to be full again first, or the panel would
    // grow sideways too instead of unrolling.
    designPanel->setScale(1, 0);
    designPanel->run(scaleTo(1.0, 1));
    audio().playEffect(kOpeningClip);
}

std::optional<int> DesignPanel::designAt(Vec2 screenPoint) const {
    if (!designPanelOpen || multiTap) return std::nullopt;
    // The thumbs are children of the panel, so the tap is turned into its space before it is
    // compared with their boxes.
    const Vec2 point = designPanel->fromScreen(screenPoint);
    for (int design = 1; design <= kDesignCount; ++design) {
        if (designThumbs[panelTier - 1][design - 1]->boundingBox().contains(point)) return design;
    }
    return std::nullopt;
}

void DesignPanel::showChoice(int design) {
    ignoreTapsFor(0.5);
    designPanelOpen = false;
    // It may still be unrolling, and would go on without its thumbs.
    designPanel->stopActions();
    designPanel->setScale(0);
    scaleThumbs(0);

    choicePreviews[panelTier - 1]->setPicture(thumbPicture(panelTier, design));
    choiceLayer->setScale(1);
    choiceLayer->setVisible(true);
    choiceBottom->run(sequence(show(), moveTo(1.0, {134, 628})));
    choicePanel->run(sequence(show(), scaleTo(1.0, 1, 0.45)));
}

void DesignPanel::finishTier() {
    audio().playEffect("castle panel close.mp3");
    choicePreviews[panelTier - 1]->setScale(0);
    // Put back while hidden, so that the next showChoice starts its slide from kMiddle again.
    choiceBottom->run(sequence(moveTo(1.0, {134, 783}), hide(), place(kMiddle)));
    choicePanel->run(sequence(scaleTo(1.0, 1, 0), hide(), scaleTo(0, 1)));
    // Read before panelTier moves on, as the rest belongs to the tier just finished. After tier 1
    // the panel starts to open at 1.0 second and is unrolled at 2.0, which is when the rest ends
    // as well.
    ignoreTapsFor(tierNumbered(panelTier).panelRest);

    if (panelTier < kTierCount) {
        ++panelTier;
        scheduleOnce(&DesignPanel::thirdEffect, 1.0);
    } else {
        designPanel->setPosition(kParked);
        // Waits out the second that the roll-up above takes before the layer is moved away.
        choiceLayer->run(sequence(delay(1.0), place(kParked)));
    }
}

void DesignPanel::ignoreTapsFor(Seconds wait) {
    multiTap = true;
    scheduleOnce(&DesignPanel::setMultiTap, wait);
}

void DesignPanel::scaleThumbs(float scale) {
    for (Sprite* thumb : designThumbs[panelTier - 1]) thumb->setScale(scale);
}

} // namespace kelmorath::beach
