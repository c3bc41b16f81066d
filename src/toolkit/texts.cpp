/*
 * Looks up texts in a plist, builds numbered names and counts in the store, where each change of a
 * counter is a read through `GetValueForKey` followed by a write.
 */
#include "toolkit/texts.h"

#include "engine/files/assets.h"
#include "engine/files/plist.h"
#include "engine/files/ranges.h"
#include "engine/files/store.h"

#include <fmt/core.h>
#include <fmt/printf.h>

#include <numeric>

namespace kelmorath {

std::string QevMultiLanguageString(const std::string& key) {
    const std::string file = "MultiLanguage.plist";
    // Set on each call, so a language chosen elsewhere lasts only until the next lookup.
    LanguageID = kGameLanguage;
    const auto texts = Plist::load(file);
    const Plist& text = (*texts)[key].at(kGameLanguage);
    if (text.isText && text.text.size() <= kLongestText) return text.text;
    // A string gets here only by being too long, since a shorter one has already been returned.
    assets().reportMissing(file + ": " + key, !text         ? "no such text"
                                              : text.isText ? fmt::format("longer than {} bytes", kLongestText)
                                                            : "not a text");
    return "";
}

std::string getFormatedString(const std::string& format, int number) {
    return fmt::sprintf(format, number);
}

std::vector<std::string> numbered(const std::string& format, const std::vector<int>& numbers) {
    std::vector<std::string> names;
    names.reserve(numbers.size());
    for (const int number : numbers) names.push_back(getFormatedString(format, number));
    return names;
}

// Counts from 1, not 0: "Thumb_%d.png" with 3 gives Thumb_1.png, Thumb_2.png and Thumb_3.png. A
// count of 0 gives an empty list.
std::vector<std::string> numbered(const std::string& format, int count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 1);
    return numbered(format, numbers);
}

void IncrementItem(const std::string& key) {
    store().set(key, GetValueForKey(key) + 1);
}

void DecrementItem(const std::string& key) {
    store().set(key, GetValueForKey(key) - 1);
}

int GetValueForKey(const std::string& key) {
    return store().getInt(key);
}

} // namespace kelmorath
