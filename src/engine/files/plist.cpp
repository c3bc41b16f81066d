#include "engine/files/plist.h"

#include "engine/files/assets.h"
#include "engine/files/ranges.h"

#include <fmt/core.h>
#include <plist/plist.h>

#include <algorithm>
#include <array>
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

Plist convert(plist_t node);

void convertDictionary(plist_t node, Plist& into) {
    plist_dict_iter cursor = nullptr;
    plist_dict_new_iter(node, &cursor);
    const Malloced<void> ownedCursor(cursor);
    while (true) {
        char* key = nullptr;
        plist_t item = nullptr;
        plist_dict_next_item(node, cursor, &key, &item);
        const Malloced<char> ownedKey(key);
        if (!item) return;
        into.items.push_back(convert(item));
        into.items.back().key = key;
    }
}

Plist convert(plist_t node) {
    Plist value{.present = true};
    switch (plist_get_node_type(node)) {
    case PLIST_DICT: convertDictionary(node, value); break;
    case PLIST_ARRAY:
        for (std::uint32_t i = 0; i < plist_array_get_size(node); ++i) {
            value.items.push_back(convert(plist_array_get_item(node, i)));
        }
        break;
    case PLIST_STRING: value.text = plist_get_string_ptr(node, nullptr); break;
    case PLIST_BOOLEAN: value.text = plist_bool_val_is_true(node) ? "1" : "0"; break;
    case PLIST_UINT: {
        std::uint64_t bits = 0;
        plist_get_uint_val(node, &bits);
        value.text = std::to_string(static_cast<std::int64_t>(bits));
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

/// Whether the arrays and dictionaries of the XML nest no deeper. libplist's parser and free recurse, so this looks
/// before them.
bool nestsWithin(std::string_view xml, int deepest) {
    const auto isContainer = [](std::string_view tag) {
        return std::ranges::any_of(std::array<std::string_view, 2>{"array", "dict"}, [&](std::string_view name) {
            return tag.starts_with(name) && tag.find_first_of("> \t\r\n/", name.size()) == name.size();
        });
    };
    int depth = 0;
    for (std::size_t at = xml.find('<'); at != std::string_view::npos; at = xml.find('<', at)) {
        const std::string_view tag = xml.substr(at + 1);
        const auto past = [&](std::string_view end) {
            const std::size_t found = xml.find(end, at + 1);
            return found == std::string_view::npos ? xml.size() : found + end.size();
        };
        const bool closing = tag.starts_with('/');
        at = tag.starts_with("!--") ? past("-->") : tag.starts_with("![CDATA[") ? past("]]>") : past(">");
        if (!isContainer(tag.substr(closing ? 1 : 0))) continue;
        if (closing) {
            --depth;
        } else if (xml[at - 2] != '/' && ++depth > deepest) {
            return false;
        }
    }
    return true;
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
    plist_t root = nullptr;
    plist_from_xml(bytes->data(), static_cast<std::uint32_t>(bytes->size()), &root);
    const std::unique_ptr<void, decltype(&plist_free)> owned(root, plist_free);
    // The parser accepts a file that was cut between two values.
    if (root && bytes->rfind("</plist>") != std::string::npos) return convert(root);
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

float Plist::number(float absent) const {
    return leadingNumber(text, absent);
}

int Plist::integer() const {
    return leadingNumber(text, 0);
}

Vec2 Plist::point() const {
    const auto comma = text.find(',');
    if (comma == std::string::npos) return {};
    return {number(), leadingNumber(std::string_view(text).substr(comma + 1), 0.F)};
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
