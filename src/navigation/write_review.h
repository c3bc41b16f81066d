#pragma once

#include "engine/scene/sprite.h"
#include "toolkit/scene_layer.h"

namespace kelmorath {

/// Invites a review, with a button that opens the game's page in the store.
class WriteReview final : public SceneLayer {
public:
    WriteReview() : SceneLayer("Other button.mp3") {}

private:
    void init() override;
    void addReviewButton();
    bool onTouchesBegan(const Touch& touch) override;

    Sprite* background = nullptr;
    Sprite* reviewButton = nullptr;
    Sprite* homeButton = nullptr;
};

} // namespace kelmorath
