#pragma once

#include "engine/scene/label.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"

namespace kelmorath::balls {

/// A shadowed label in the penalty kick's font.
Label* addFootballLabel(Node* parent, const std::string& text, float fontSize, Vec2 position, int z = 100);

/// The popup after the last kick. It stores a new best score; the game answers its buttons.
class FootballResult final : public Layer {
public:
    static constexpr int kTag = 2373;

    explicit FootballResult(int score) : score_(score) {}

    Sprite* replayButton = nullptr;
    Sprite* homeButton = nullptr;

private:
    void init() override;

    int score_;
};

} // namespace kelmorath::balls
