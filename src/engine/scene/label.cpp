#include "engine/scene/label.h"

#include "engine/render/renderer.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>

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
    for (fittedSize_ = fontSize_;; --fittedSize_) {
        lines_ = wrap(characters, fittedSize_);
        textSize_ = {std::ranges::max(lines_, {}, &Line::width).width,
                     static_cast<float>(lines_.size()) * typeface_.lineHeight() * fittedSize_};
        const bool fits = (box_.x <= 0 || textSize_.x <= box_.x) && (box_.y <= 0 || textSize_.y <= box_.y);
        if (fits || !shrink_ || fittedSize_ <= kSmallestSize) break;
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

    Vec2 pen{0, height() - gapAbove - typeface_.ascent() * fittedSize_};
    for (const Line& line : lines_) {
        pen.x = (width() - line.width) * shareOnTheLeft;
        for (const char32_t character : line.characters) {
            if (const auto& glyph = fonts().glyph({&typeface_, character, fittedSize_, swell}); glyph.page) {
                renderer.draw(glyph.page, transform,
                              {.box = {pen + coat.offset + glyph.box.origin, glyph.box.size},
                               .part = glyph.part,
                               .tint = tint * toTint(coat.color)});
            }
            pen.x += typeface_.advance(character) * fittedSize_;
        }
        pen.y -= typeface_.lineHeight() * fittedSize_;
    }
}

} // namespace kelmorath
