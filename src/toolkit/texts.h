#pragma once

#include "engine/starting_values.h"

#include <string>
#include <vector>

namespace kelmorath {

/// The language that the game's texts are shown in, as an index into "MultiLanguage.plist".
inline constexpr int kGameLanguage = 10;
inline int LanguageID = startsAt(LanguageID, kGameLanguage);

/// The key's text, which also puts `LanguageID` back to the game's own. One that is missing or not a string is
/// reported and reads as "".
std::string QevMultiLanguageString(const std::string& key);

/// A printf format with one number, such as "Thumb_%d.png".
std::string getFormatedString(const std::string& format, int number);

/// The names that it makes of these numbers, or of 1 to `count`: the frames of an animation.
std::vector<std::string> numbered(const std::string& format, const std::vector<int>& numbers);
std::vector<std::string> numbered(const std::string& format, int count);

// Counters in the store.
void IncrementItem(const std::string& key);
void DecrementItem(const std::string& key);
int GetValueForKey(const std::string& key);

} // namespace kelmorath
