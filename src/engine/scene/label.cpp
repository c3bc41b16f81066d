#include "engine/scene/label.h"

#include "engine/render/renderer.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>

namespace kelmorath {
namespace {

/// Skips broken sequences: a text that is typed byte by byte ends in one now and then.
std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        FcChar32 character = 0;
        const int length =
            FcUtf8ToUcs4(reinterpret_cast<const FcChar8*>(text.data()), &character, static_cast<int>(text.size()));
        if (length > 0) characters.push_back(character);
        text.remove_prefix(std::max(length, 1));
    }
    return characters;
}

} // namespace

Label::Label(std::string text, const FontName& font, float fontSize)
    : text_(std::move(text)), typeface_(fonts().typeface(font)), fontSize_(fontSize) {
    setAnchor({0.5, 0.5});
    layOut();
}

void Label::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    layOut();
}

void Label::setBox(Vec2 box) {
    box_ = box;
    layOut();
}

void Label::setShrinkToFit(bool shrink) {
    shrink_ = shrink;
    layOut();
}

void Label::setAlignment(Across across, Down down) {
    across_ = across;
    down_ = down;
}

void Label::setFontSize(float fontSize) {
    fontSize_ = fontSize;
    layOut();
}

/// Breaks at line feeds, and at blanks where the box is too narrow. A word is never broken.
std::vector<Label::Line> Label::wrap(const std::u32string& characters, float fontSize) const {
    std::vector<Line> lines(1);
    for (std::size_t from = 0; from < characters.size();) {
        if (characters[from] == U'\n') {
            lines.emplace_back();
            ++from;
            continue;
        }
        // A word, with the blank before it.
        const std::size_t to = std::min(characters.find_first_of(U" \n", from + 1), characters.size());
        float width = 0;
        for (std::size_t i = from; i < to; ++i) width += typeface_.advance(characters[i]) * fontSize;
        if (box_.x > 0 && lines.back().width > 0 && lines.back().width + width > box_.x) {
            lines.emplace_back();
            width -= typeface_.advance(characters[from++]) * fontSize;
        }
        lines.back().characters.append(characters, from, to - from);
        lines.back().width += width;
        from = to;
    }
    return lines;
}

void Label::layOut() {
    constexpr float kSmallestSize = 4;
    const std::u32string characters = decodeUtf8(text_);
    float laidOutAt = 0;
    const auto fitsAt = [&](float fontSize) {
        lines_ = wrap(characters, fontSize);
        laidOutAt = fontSize;
        textSize_ = {std::ranges::max(lines_, {}, &Line::width).width,
                     static_cast<float>(lines_.size()) * typeface_.lineHeight() * fontSize};
        return (box_.x <= 0 || textSize_.x <= box_.x) && (box_.y <= 0 || textSize_.y <= box_.y);
    };
    // The sizes are the font's and each a point smaller, down to the first at or below the smallest, which is taken
    // whether it fits or not; a smaller size never needs more room, so the largest that fits is searched for.
    fittedSize_ = fontSize_;
    if (!fitsAt(fontSize_) && shrink_ && fontSize_ > kSmallestSize) {
        int tooLarge = 0;
        int taken = static_cast<int>(std::ceil(fontSize_ - kSmallestSize));
        while (taken - tooLarge > 1) {
            const int middle = (tooLarge + taken) / 2;
            if (fitsAt(fontSize_ - static_cast<float>(middle))) {
                taken = middle;
            } else {
                tooLarge = middle;
            }
        }
        fittedSize_ = fontSize_ - static_cast<float>(taken);
        if (laidOutAt != fittedSize_) fitsAt(fittedSize_);
    }
    setSize({box_.x > 0 ? box_.x : textSize_.x, box_.y > 0 ? box_.y : textSize_.y});
}

void Label::draw(Renderer& renderer, const Transform& transform, Tint tint) {
    if (tint.a <= 0) return;
    for (const auto& coat : {shadow_, outline_}) {
        if (coat) drawCoat(renderer, transform, {1, 1, 1, tint.a}, *coat);
    }
    drawCoat(renderer, transform, tint, {kWhite, {}, 0});
}

void Label::drawCoat(Renderer& renderer, const Transform& transform, Tint tint, const Coat& coat) const {
    const float swell = coat.swell + (bold_ ? fittedSize_ / 60 : 0);
    const float shareOnTheLeft = static_cast<float>(across_) / 2;
    const float gapAbove = down_ == Down::Center ? (height() - textSize_.y) / 2 : 0;

    // A character whose pen lies farther than a line from the box cannot reach into it, and is not even looked up.
    const Rect box{{0, 0}, size()};
    const float lineHeight = typeface_.lineHeight() * fittedSize_;
    const Rect near{box.origin - lineHeight - swell, box.size + 2 * (lineHeight + swell)};

    Vec2 pen{0, height() - gapAbove - typeface_.ascent() * fittedSize_};
    for (const Line& line : lines_) {
        if (pen.y < near.bottom()) break;
        pen.x = (width() - line.width) * shareOnTheLeft;
        for (const char32_t character : line.characters) {
            if (pen.y > near.top() || pen.x > near.right()) break;
            const float advance = typeface_.advance(character) * fittedSize_;
            if (pen.x + advance >= near.left()) {
                const auto& glyph = fonts().glyph({&typeface_, character, fittedSize_, swell});
                // Neither it nor its outline and shadow are drawn where it lies wholly outside the box.
                if (const Rect placed{pen + glyph.box.origin, glyph.box.size}; glyph.page && placed.intersects(box)) {
                    renderer.draw(glyph.page, transform,
                                  {.box = {placed.origin + coat.offset, placed.size},
                                   .part = glyph.part,
                                   .tint = tint * toTint(coat.color)});
                }
            }
            pen.x += advance;
        }
        pen.y -= lineHeight;
    }
}

} // namespace kelmorath
