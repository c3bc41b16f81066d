#include "engine/render/font.h"

#include "engine/files/assets.h"
#include "engine/files/image.h"
#include "engine/render/texture.h"

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <utility>

namespace kelmorath {
namespace {

constexpr int kPageSide = 1024;
/// Pixels of a glyph to a design point: labels are often scaled up, and must stay sharp.
constexpr float kOversampling = 2;

FT_Pos toFixed(float points) {
    return static_cast<FT_Pos>(points * kOversampling * 64);
}

constexpr std::string_view kNoFonts = "the system has no fonts";

/// The system's fonts, or none with why. A system found to have none is looked at again only once its configuration or
/// font folders change; where none could be read for want of file handles, they are read again at the next ask.
FcConfig* systemFonts(std::string& why) {
    static std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(nullptr, FcConfigDestroy);
    const auto hasFonts = [] {
        const FcFontSet* fonts = config ? FcConfigGetFonts(config.get(), FcSetSystem) : nullptr;
        return fonts && fonts->nfont > 0;
    };
    if (hasFonts()) return config.get();
    if (config && FcConfigUptoDate(config.get())) {
        why = kNoFonts;
        return nullptr;
    }
    config.reset(FcInitLoadConfigAndFonts());
    if (hasFonts()) return config.get();
    // What fontconfig leaves in errno tells nothing. A handle that cannot be had now says why none could be read.
    const int probe = open("/", O_RDONLY | O_CLOEXEC);
    if (probe < 0) {
        why = causeOf({errno, std::generic_category()});
        config.reset();
        return nullptr;
    }
    close(probe);
    why = kNoFonts;
    return nullptr;
}

/// The file of the nearest font of the system, or nothing with why.
std::string systemFontFile(const std::string& family, std::string& why) {
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    const auto text = [](const char* chars) { return reinterpret_cast<const FcChar8*>(chars); };
    FcConfig* const config = systemFonts(why);
    if (!config) return {};

    const Pattern wanted(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(wanted.get(), FC_FAMILY, text(family.c_str()));
    FcPatternAddString(wanted.get(), FC_FAMILY, text("Liberation Sans"));
    if (family.ends_with("Bold")) FcPatternAddInteger(wanted.get(), FC_WEIGHT, FC_WEIGHT_BOLD);
    FcConfigSubstitute(config, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(config, wanted.get(), &result), FcPatternDestroy);
    FcChar8* path = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch) {
        why = kNoFonts;
        return {};
    }
    std::error_code error;
    auto bytes = readFile(reinterpret_cast<const char*>(path), kFontFile, error);
    if (!bytes) why = causeOf(error);
    return std::move(bytes).value_or("");
}

/// Grows an outline by `points` all round.
void swell(FT_Library library, FT_Glyph& glyph, float points) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, toFixed(points), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

/// White, with a clear pixel all round so that neighbours on a page do not bleed.
Image toImage(const FT_Bitmap& bitmap) {
    Image image(static_cast<int>(bitmap.width) + 2, static_cast<int>(bitmap.rows) + 2);
    for (std::size_t y = 0; y < bitmap.rows; ++y) {
        for (std::size_t x = 0; x < bitmap.width; ++x) {
            const std::uint8_t cover = bitmap.buffer[y * bitmap.pitch + x];
            image.pixels[(y + 1) * image.width + x + 1] = {cover, cover, cover, cover};
        }
    }
    return image;
}

} // namespace

void Typeface::load(FT_LibraryRec_* library, std::string file) {
    file_ = std::move(file);
    const auto* bytes = reinterpret_cast<const FT_Byte*>(file_.data());
    if (FT_New_Memory_Face(library, bytes, static_cast<FT_Long>(file_.size()), 0, &face_) != 0) face_ = nullptr;
    if (face_ && !FT_IS_SCALABLE(face_)) FT_Done_Face(std::exchange(face_, nullptr));
}

Typeface::~Typeface() {
    if (face_) FT_Done_Face(face_);
}

float Typeface::ascent() const {
    return face_ ? static_cast<float>(face_->ascender) / static_cast<float>(face_->units_per_EM) : 0;
}

float Typeface::lineHeight() const {
    return face_ ? static_cast<float>(face_->height) / static_cast<float>(face_->units_per_EM) : 0;
}

float Typeface::advance(char32_t character) {
    if (!face_) return 0;
    const auto [entry, isNew] = advances_.try_emplace(character, 0);
    FT_Fixed units = 0;
    if (isNew && FT_Get_Advance(face_, FT_Get_Char_Index(face_, character), FT_LOAD_NO_SCALE, &units) == 0) {
        entry->second = static_cast<float>(units) / static_cast<float>(face_->units_per_EM);
    }
    return entry->second;
}

Fonts::Fonts() {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    library_.reset(library, FT_Done_FreeType);
}

Typeface& Fonts::typeface(const FontName& font) {
    // A failure is not kept: the pack may yet be mounted, or the file mended.
    auto& typeface = typefaces_[font];
    if (!typeface) typeface = std::make_unique<Typeface>();
    // Why a font of the system could not be read; the pack's reader reports its own.
    std::string unread;
    if (!typeface->loaded()) {
        const auto stamp = font.system ? std::nullopt : assets().stamp(font.name);
        if (!stamp || stamp != typeface->damaged_) {
            const auto file =
                font.system ? std::optional(systemFontFile(font.name, unread)) : assets().read(font.name, kFontFile);
            typeface->load(library_.get(), file.value_or(""));
            // One that could not be read, as for want of memory, is not damaged: it is read again at the next ask.
            if (!typeface->loaded() && file) typeface->damaged_ = stamp;
        }
    }
    if (!typeface->loaded()) assets().reportMissing(font.name, unread.empty() ? "not a font" : unread);
    return *typeface;
}

const Fonts::Glyph& Fonts::glyph(const GlyphKey& key) {
    // Never destroyed: the frame loop may still draw as the process exits.
    static const auto& kBlank = *new const Glyph;
    if (!key.typeface->loaded()) return kBlank;
    const auto found = glyphs_.find(key);
    return found != glyphs_.end() ? found->second : glyphs_.emplace(key, render(key)).first->second;
}

Fonts::Glyph Fonts::render(const GlyphKey& key) {
    FT_Face face = key.typeface->face_;
    FT_Glyph shape = nullptr;
    if (FT_Set_Char_Size(face, 0, toFixed(key.size), 72, 72) != 0 ||
        FT_Load_Char(face, key.character, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0 ||
        FT_Get_Glyph(face->glyph, &shape) != 0) {
        return {};
    }
    if (key.swell > 0) swell(library_.get(), shape, key.swell);
    const bool drawn = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    const std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)> owned(shape, FT_Done_Glyph);
    const auto* picture = reinterpret_cast<FT_BitmapGlyph>(shape);
    if (!drawn || picture->bitmap.width == 0) return {};

    const Image image = toImage(picture->bitmap);
    const glm::ivec2 size(image.width, image.height);
    const glm::ivec2 corner = makeRoom(size);
    page_->write(corner, image);
    return {
        .page = page_,
        .box = {Vec2(picture->left - 1, picture->top + 1 - size.y) / kOversampling, Vec2(size) / kOversampling},
        .part = {Vec2(corner.x, kPageSide - corner.y - size.y) / page_->size(), Vec2(size) / page_->size()},
    };
}

/// Fills a page shelf by shelf, and starts another when it is full.
glm::ivec2 Fonts::makeRoom(glm::ivec2 size) {
    if (pen_.x + size.x > kPageSide) pen_ = {0, pen_.y + std::exchange(shelfHeight_, 0)};
    if (!page_ || pen_.y + size.y > kPageSide) {
        page_ = std::make_shared<Texture>(kPageSide, kPageSide);
        pen_ = {0, 0};
        shelfHeight_ = 0;
    }
    shelfHeight_ = std::max(shelfHeight_, size.y);
    return std::exchange(pen_, {pen_.x + size.x, pen_.y});
}

} // namespace kelmorath
