#pragma once

#include "engine/render/texture.h"
#include "engine/scene/sprite.h"

#include <optional>

namespace kelmorath {

/// A round sprite that remembers where it is to go next, a vector and the touch that holds it.
class GameSprite final : public Sprite {
public:
    using Sprite::Sprite;

    static std::shared_ptr<GameSprite> gameSpriteWidthFile(const std::string& file) {
        return makeNode<GameSprite>(file);
    }

    void setPosition(Vec2 position) override {
        Sprite::setPosition(position);
        nextPosition = position;
    }

    /// Of the picture, whatever the node's scale.
    float radius() const { return texture() ? texture()->size().x / 2 : 0; }

    Vec2 getNextPosition() const { return nextPosition; }
    void setNextPosition(Vec2 position) { nextPosition = position; }
    Vec2 getVector() const { return vector; }
    void setVector(Vec2 value) { vector = value; }
    const std::optional<Touch>& getTouch() const { return touch; }
    void setTouch(std::optional<Touch> value) { touch = value; }

private:
    Vec2 nextPosition{};
    Vec2 vector{};
    std::optional<Touch> touch;
};

} // namespace kelmorath
