#include "engine/files/plist.h"

#include "engine/files/assets.h"
#include "engine/files/ranges.h"
#include "engine/locale.h"

#include <fmt/core.h>
#include <plist/plist.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

namespace kelmorath {
namespace {

const Plist kAbsent;

/// What libplist hands over for the caller to free.
template <class T>
using Malloced = std::unique_ptr<T, decltype([](T* memory) { std::free(memory); })>;

/// The texts of a file's integers, which convert() finds by the index that each is read as.
using Integers = std::vector<std::string>;

Plist convert(plist_t node, const Integers& integers);

void convertDictionary(plist_t node, const Integers& integers, Plist& into) {
    plist_dict_iter cursor = nullptr;
    plist_dict_new_iter(node, &cursor);
    const Malloced<void> ownedCursor(cursor);
    while (true) {
        char* key = nullptr;
        plist_t item = nullptr;
        plist_dict_next_item(node, cursor, &key, &item);
        const Malloced<char> ownedKey(key);
        if (!item) return;
        into.items.push_back(convert(item, integers));
        into.items.back().key = key;
    }
}

Plist convert(plist_t node, const Integers& integers) {
    Plist value{.present = true};
    switch (plist_get_node_type(node)) {
    case PLIST_DICT: convertDictionary(node, integers, value); break;
    case PLIST_ARRAY:
        for (std::uint32_t i = 0; i < plist_array_get_size(node); ++i) {
            value.items.push_back(convert(plist_array_get_item(node, i), integers));
        }
        break;
    case PLIST_STRING:
        value.text = plist_get_string_ptr(node, nullptr);
        value.isText = true;
        break;
    case PLIST_BOOLEAN: value.text = plist_bool_val_is_true(node) ? "1" : "0"; break;
    case PLIST_UINT: {
        std::uint64_t index = 0;
        plist_get_uint_val(node, &index);
        if (index < integers.size()) value.text = integers[index];
        break;
    }
    case PLIST_REAL: {
        double real = 0;
        plist_get_real_val(node, &real);
        value.text = fmt::format("{}", real);
        break;
    }
    default: break;
    }
    return value;
}

/// Calls visit(tag, end) on each tag of the XML, with its text past the '<' and the offset past its '>', for as long
/// as it returns true. What a comment or character data holds is no tag.
template <class Visit>
void forEachTag(std::string_view xml, Visit visit) {
    for (std::size_t at = xml.find('<'); at != std::string_view::npos; at = xml.find('<', at)) {
        const std::string_view tag = xml.substr(at + 1);
        const auto past = [&](std::string_view end) {
            const std::size_t found = xml.find(end, at + 1);
            return found == std::string_view::npos ? xml.size() : found + end.size();
        };
        const bool comment = tag.starts_with("!--");
        const bool characters = tag.starts_with("![CDATA[");
        at = comment ? past("-->") : characters ? past("]]>") : past(">");
        if (!comment && !characters && !visit(tag, at)) return;
    }
}

/// Whether the tag, past its '<' or "</", is one of these names.
bool isNamed(std::string_view tag, std::initializer_list<std::string_view> names) {
    return std::ranges::any_of(names, [&](std::string_view name) {
        return tag.starts_with(name) && tag.find_first_of("> \t\r\n/", name.size()) == name.size();
    });
}

bool closes(std::string_view tag) {
    return tag.starts_with('/');
}

/// Whether the arrays and dictionaries of the XML nest no deeper. libplist's parser and free recurse, so this looks
/// before them.
bool nestsWithin(std::string_view xml, int deepest) {
    int depth = 0;
    forEachTag(xml, [&](std::string_view tag, std::size_t end) {
        if (!isNamed(tag.substr(closes(tag) ? 1 : 0), {"array", "dict"})) return true;
        if (closes(tag)) {
            --depth;
            return true;
        }
        return xml[end - 2] == '/' || ++depth <= deepest;
    });
    return depth <= deepest;
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

/// libplist reads an integer as strtoull() does: "010" as 8, "1.5" as 1, and one beyond 64 bits, or negative beyond 63,
/// as another number, with nothing to tell. So each integer's text goes to the table, trimmed, and the XML that is
/// parsed holds its index there instead. Index 0 is an empty one's, which libplist reads as 0.
std::string withIntegersIndexed(std::string_view xml, Integers& integers) {
    integers = {""};
    std::string indexed;
    std::size_t copied = 0;
    forEachTag(xml, [&](std::string_view tag, std::size_t end) {
        if (closes(tag) || !isNamed(tag, {"integer"}) || xml[end - 2] == '/') return true;
        const std::size_t close = std::min(xml.find("</", end), xml.size());
        integers.emplace_back(trimmed(xml.substr(end, close - end)));
        indexed.append(xml.substr(copied, end - copied)).append(std::to_string(integers.size() - 1));
        copied = close;
        return true;
    });
    return indexed.append(xml.substr(copied));
}

/// The number at the start of the text, past any blanks, braces and plus sign.
template <class T>
T leadingNumber(std::string_view text, T absent) {
    text.remove_prefix(std::min(text.find_first_not_of(" {+"), text.size()));
    T value = absent;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return std::isfinite(value) ? value : absent;
}

/// The number at the start of the text as it stands, an infinity too, or none if it starts with none.
std::optional<double> checkedNumber(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" {+"), text.size()));
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (end == text.data()) return std::nullopt;
    if (error != std::errc::result_out_of_range) return value;
    // Too small for a double is as good as 0; too large is a number all the same, and out of every range.
    const std::string_view digits = text.substr(0, end - text.data());
    const bool tiny = digits.find("e-") != std::string_view::npos || digits.find("E-") != std::string_view::npos;
    return tiny ? 0 : std::numeric_limits<double>::infinity();
}

} // namespace

Plist Plist::load(const std::string& name) {
    const auto bytes = assets().read(name, kPropertyListFile);
    if (!bytes) return {};
    if (!nestsWithin(*bytes, kDeepestNesting)) {
        assets().reportMissing(name, fmt::format("nested deeper than {}", kDeepestNesting));
        return {};
    }
    Integers integers;
    const std::string xml = withIntegersIndexed(*bytes, integers);
    plist_t root = nullptr;
    // libplist reads a real with atof(), which follows the thread's locale: a decimal comma would cut 0.8 to 0.
    const CLocale cLocale;
    plist_from_xml(xml.data(), static_cast<std::uint32_t>(xml.size()), &root);
    const std::unique_ptr<void, decltype(&plist_free)> owned(root, plist_free);
    // The parser accepts a file that was cut between two values.
    if (root && bytes->rfind("</plist>") != std::string::npos) return convert(root, integers);
    assets().reportMissing(name, "not a property list");
    return {};
}

const Plist& Plist::operator[](std::string_view childKey) const {
    const auto found = std::ranges::find(items, childKey, &Plist::key);
    return found == items.end() ? kAbsent : *found;
}

const Plist& Plist::at(std::size_t index) const {
    return index < items.size() ? items[index] : kAbsent;
}

int Plist::integer() const {
    return leadingNumber(text, 0);
}

float Plist::number(const Range& range, float absent) const {
    const auto real = checkedNumber(text);
    return real ? range.check(*real) : absent;
}

Vec2 Plist::point(const Range& range) const {
    const auto comma = text.find(',');
    if (comma == std::string::npos) return {};
    const auto y = checkedNumber(std::string_view(text).substr(comma + 1));
    return {number(range, 0), y ? range.check(*y) : 0};
}

} // namespace kelmorath
