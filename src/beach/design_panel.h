#pragma once

#include "beach/castle_tiers.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"

#include <array>
#include <optional>

namespace kelmorath::beach {

/// The scroll that offers three designs for each tier in turn, and then rolls up round the one that was picked.
class DesignPanel final : public Layer {
public:
    /// The tier whose designs it offers, or has offered last.
    int tier() const { return panelTier; }

    /// Announces the castle, and unrolls with the top tier's designs.
    void offerFirstTier();
    /// The design that a tap picks, from 1. A panel that is still shut has nothing to hit.
    std::optional<int> designAt(Vec2 screenPoint) const;
    void showChoice(int design);
    /// Rolls the choice away, and goes on to the next tier if there is one.
    void finishTier();

private:
    void init() override;
    void addThumbs();
    void addChoiceLayer();
    void thirdEffect();
    void ignoreTapsFor(Seconds wait);
    void setMultiTap() { multiTap = false; }
    void scaleThumbs(float scale);

    Sprite* designPanel = nullptr;
    std::array<std::array<Sprite*, kDesignCount>, kTierCount> designThumbs{};
    Layer* choiceLayer = nullptr;
    Sprite* choicePanel = nullptr;
    Sprite* choiceBottom = nullptr;
    std::array<Sprite*, kTierCount> choicePreviews{};

    int panelTier = 1;
    bool designPanelOpen = false;
    bool multiTap = false;
};

} // namespace kelmorath::beach
