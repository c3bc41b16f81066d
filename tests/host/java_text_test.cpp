#include "host/jni/java_text.h"

#include <gtest/gtest.h>

namespace kelmorath {
namespace {

// What Java holds cannot always be said in UTF-8, and the other way round: each part that cannot becomes U+FFFD, as
// Java's own decoder has it.
constexpr char16_t kReplacement = u'\uFFFD';

TEST(JavaText, FromJavaIsUtf8AndEachLoneSurrogateOrNulBecomesAReplacement) {
    const std::vector<std::pair<std::u16string, std::string>> cases = {
        {u"", ""},
        {u"plain", "plain"},
        {u"\u00E9t\u00E9", "\xC3\xA9t\xC3\xA9"},
        {u"\u20AC\uFFFF", "\xE2\x82\xAC\xEF\xBF\xBF"},
        {u"\U0001F600", "\xF0\x9F\x98\x80"},
        {u"\U0010FFFF", "\xF4\x8F\xBF\xBF"},
        {{u'a', 0xD83D}, "a\xEF\xBF\xBD"},
        {{0xDE00, u'z'}, "\xEF\xBF\xBDz"},
        {{0xDE00, 0xD83D}, "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {{0xD83D, 0xD83D, 0xDE00}, "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
        // No path or C text could hold it.
        {{u'a', u'\0', u'z'}, "a\xEF\xBF\xBDz"},
    };
    for (const auto& [java, utf8] : cases) EXPECT_EQ(utf8Of(java), utf8) << utf8;
}

TEST(JavaText, ToJavaIsUtf16AndEachBrokenPartBecomesAReplacement) {
    const std::vector<std::pair<std::string, std::u16string>> cases = {
        {"", u""},
        {"plain", u"plain"},
        {"\xC3\xA9t\xC3\xA9", u"\u00E9t\u00E9"},
        {"\xF0\x9F\x98\x80", u"\U0001F600"},
        {"\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
        {std::string("a\0b", 3), {u'a', u'\0', u'b'}},
        // Java's own "modified" UTF-8 of an emoji: surrogates written one by one.
        {"\xED\xA0\xBD\xED\xB8\x80", std::u16string(6, kReplacement)},
        {"\xC0\x80", std::u16string(2, kReplacement)},
        {"\xE0\x80\x80", std::u16string(3, kReplacement)},
        {"\xF4\x90\x80\x80", std::u16string(4, kReplacement)},
        {"\xF0\x9F\x98", {kReplacement}},
        {"\xF0\x9Fz", {kReplacement, u'z'}},
        {"\xE2\x82", {kReplacement}},
        {"\x80z\xFF", {kReplacement, u'z', kReplacement}},
        {"\xF5z", {kReplacement, u'z'}},
    };
    for (const auto& [utf8, java] : cases) EXPECT_EQ(utf16Of(utf8), java) << utf8;
}

} // namespace
} // namespace kelmorath
