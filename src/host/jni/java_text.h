#pragma once

#include <string>
#include <string_view>

namespace kelmorath {

// Between the game's UTF-8 and Java's UTF-16. What cannot be said in the other, such as a lone surrogate or a broken
// sequence, becomes U+FFFD; so does U+0000, which no path or C text can hold.
std::string utf8Of(std::u16string_view text);
std::u16string utf16Of(std::string_view text);

} // namespace kelmorath
