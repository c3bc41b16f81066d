#include "host/jni/java_text.h"

#include <algorithm>
#include <array>

namespace kelmorath {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// A lead byte of UTF-8: the bytes of its sequence, and the range of the second one, which rules out overlong forms,
/// surrogates and what lies past U+10FFFF.
struct Lead {
    unsigned char first, last;
    std::size_t length;
    unsigned char lowest, highest;
};
constexpr std::array<Lead, 8> kLeads{{
    {0xC2, 0xDF, 2, 0x80, 0xBF},
    {0xE0, 0xE0, 3, 0xA0, 0xBF},
    {0xE1, 0xEC, 3, 0x80, 0xBF},
    {0xED, 0xED, 3, 0x80, 0x9F},
    {0xEE, 0xEF, 3, 0x80, 0xBF},
    {0xF0, 0xF0, 4, 0x90, 0xBF},
    {0xF1, 0xF3, 4, 0x80, 0xBF},
    {0xF4, 0xF4, 4, 0x80, 0x8F},
}};

/// The first character of the text, and how many bytes it takes. A broken one is U+FFFD in place of the longest
/// start of a sequence that it has, or of its first byte.
std::pair<char32_t, std::size_t> firstCharacter(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    if (byte(0) < 0x80) return {byte(0), 1};
    const auto* lead =
        std::ranges::find_if(kLeads, [&](const Lead& lead) { return byte(0) >= lead.first && byte(0) <= lead.last; });
    if (lead == kLeads.end()) return {kReplacement, 1};
    char32_t character = byte(0) & (0xFF >> (lead->length + 1));
    for (std::size_t i = 1; i < lead->length; ++i) {
        const bool second = i == 1;
        if (i == text.size() || byte(i) < (second ? lead->lowest : 0x80) || byte(i) > (second ? lead->highest : 0xBF)) {
            return {kReplacement, i};
        }
        character = character << 6 | (byte(i) & 0x3F);
    }
    return {character, lead->length};
}

void appendUtf8(std::string& bytes, char32_t character) {
    if (character < 0x80) return bytes.push_back(static_cast<char>(character));
    const int following = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    constexpr std::array<unsigned char, 4> kLeadBits{0, 0xC0, 0xE0, 0xF0};
    bytes.push_back(static_cast<char>(kLeadBits[following] | character >> (6 * following)));
    for (int shift = 6 * (following - 1); shift >= 0; shift -= 6) {
        bytes.push_back(static_cast<char>(0x80 | (character >> shift & 0x3F)));
    }
}

bool isSurrogate(char32_t unit, char32_t first) {
    return unit >= first && unit < first + 0x400;
}

} // namespace

std::string utf8Of(std::u16string_view text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t character = text[i];
        if (isSurrogate(character, 0xD800) && i + 1 < text.size() && isSurrogate(text[i + 1], 0xDC00)) {
            character = 0x10000 + ((character - 0xD800) << 10) + (text[++i] - 0xDC00);
        } else if (isSurrogate(character, 0xD800) || isSurrogate(character, 0xDC00) || character == 0) {
            character = kReplacement;
        }
        appendUtf8(bytes, character);
    }
    return bytes;
}

std::u16string utf16Of(std::string_view text) {
    std::u16string units;
    while (!text.empty()) {
        const auto [character, length] = firstCharacter(text);
        if (character < 0x10000) {
            units.push_back(static_cast<char16_t>(character));
        } else {
            units.push_back(static_cast<char16_t>(0xD800 + ((character - 0x10000) >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + ((character - 0x10000) & 0x3FF)));
        }
        text.remove_prefix(length);
    }
    return units;
}

} // namespace kelmorath
