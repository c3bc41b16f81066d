#pragma once

#include "engine/render/font.h"
#include "engine/scene/node.h"

#include <optional>

namespace kelmorath {

/// A text, anchored at its centre, in the node's colour. Without a box it is as large as its text.
class Label : public Node {
public:
    enum class Across { Left, Center, Right };
    enum class Down { Top, Center };

    Label(std::string text, const FontName& font, float fontSize);

    const std::string& text() const { return text_; }
    void setText(std::string text);

    /// Wraps the text in a box of this size, which becomes the node's. A height of 0 follows the text.
    void setBox(Vec2 box);
    /// Draws a text that is too large for the box in a smaller font.
    void setShrinkToFit(bool shrink);
    void setAlignment(Across across, Down down = Down::Top);
    void setFontSize(float fontSize);
    /// The size that the present text is drawn in.
    float fittedFontSize() const { return fittedSize_; }
    /// What the lines of the present text take up.
    Vec2 textSize() const { return textSize_; }

    void setOutline(Color color, float width) { outline_ = {color, {}, width}; }
    void setShadow(Color color, Vec2 offset) { shadow_ = {color, offset, 0}; }
    void setBold(bool bold) { bold_ = bold; }

private:
    struct Line {
        std::u32string characters;
        float width = 0;
    };
    /// One of the copies of the text that make up its look.
    struct Coat {
        Color color;
        Vec2 offset;
        float swell;
    };

    std::vector<Line> wrap(const std::u32string& characters, float fontSize) const;
    void layOut();
    void draw(Renderer& renderer, const Transform& transform, Tint tint) override;
    void drawCoat(Renderer& renderer, const Transform& transform, Tint tint, const Coat& coat) const;

    std::string text_;
    Typeface& typeface_;
    float fontSize_;
    Vec2 box_{};
    bool shrink_ = false;
    bool bold_ = false;
    Across across_ = Across::Left;
    Down down_ = Down::Top;
    std::optional<Coat> outline_;
    std::optional<Coat> shadow_;

    std::vector<Line> lines_;
    float fittedSize_ = 0;
    Vec2 textSize_{};
};

} // namespace kelmorath
