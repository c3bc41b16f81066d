#pragma once

#include "engine/files/assets.h"
#include "engine/geometry.h"

#include <compare>
#include <map>
#include <memory>
#include <optional>
#include <string>

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace kelmorath {

class Texture;

/// A font file of the pack, or a font of the system.
struct FontName {
    std::string name;
    bool system = false;

    auto operator<=>(const FontName&) const = default;
};

/// One typeface. Its measures are fractions of the font size. One that could not be loaded measures 0 and draws
/// nothing.
class Typeface {
public:
    Typeface() = default;
    Typeface(const Typeface&) = delete;
    ~Typeface();

    bool loaded() const { return face_ != nullptr; }
    float ascent() const;
    float lineHeight() const;
    float advance(char32_t character);

private:
    friend class Fonts;

    void load(FT_LibraryRec_* library, std::string file);

    std::string file_;
    FT_FaceRec_* face_ = nullptr;
    /// Of the file that was found to be no font, which is read again only once it may have changed.
    std::optional<FileStamp> damaged_;
    std::map<char32_t, float> advances_;
};

/// Loads typefaces, and keeps the characters drawn so far in shared texture pages.
class Fonts {
public:
    struct GlyphKey {
        Typeface* typeface;
        char32_t character;
        float size;
        float swell; ///< points added all round the shape, for bold text and outlines

        auto operator<=>(const GlyphKey&) const = default;
    };

    /// A white character.
    struct Glyph {
        std::shared_ptr<Texture> page; ///< none for a blank
        Rect box;                      ///< from the pen's place on the baseline
        Rect part;                     ///< of the page
    };

    Fonts();

    /// An unknown system font falls back to the nearest one installed.
    Typeface& typeface(const FontName& font);
    const Glyph& glyph(const GlyphKey& key);

private:
    Glyph render(const GlyphKey& key);
    glm::ivec2 makeRoom(glm::ivec2 size);

    std::shared_ptr<FT_LibraryRec_> library_;
    std::map<FontName, std::unique_ptr<Typeface>> typefaces_;
    std::map<GlyphKey, Glyph> glyphs_;
    std::shared_ptr<Texture> page_;
    glm::ivec2 pen_{};
    int shelfHeight_ = 0;
};

Fonts& fonts();

} // namespace kelmorath
