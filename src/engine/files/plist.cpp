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
#include <numeric>
#include <optional>

namespace kelmorath {
namespace {

/// Never destroyed: the frame loop may still read it as the process exits.
const Plist& kAbsent = *new const Plist;

/// Calls visit(tag, end) on each tag of the XML, with its text past the '<' and the offset past its '>', for as long
/// as it returns true. What a comment or character data holds is no tag, and neither is a '<' that is never closed.
template <class Visit>
void forEachTag(std::string_view xml, Visit visit) {
    for (std::size_t at = xml.find('<'); at != std::string_view::npos; at = xml.find('<', at)) {
        const std::string_view tag = xml.substr(at + 1);
        const auto past = [&](std::string_view end) {
            const std::size_t found = xml.find(end, at + 1);
            return found == std::string_view::npos ? found : found + end.size();
        };
        const bool comment = tag.starts_with("!--");
        const bool characters = tag.starts_with("![CDATA[");
        at = comment ? past("-->") : characters ? past("]]>") : past(">");
        if (at == std::string_view::npos || (!comment && !characters && !visit(tag, at))) return;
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

/// What a value of the file is, by its tag.
enum class Kind : std::uint8_t { Dictionary, Key, EmptyKey, Other };

/// The file as libplist is handed it, and what that would lose. libplist reads an integer as strtoull() does: "010"
/// as 8, "1.5" as 1, and one beyond 64 bits, or negative beyond 63, as another number, with nothing to tell. So each
/// integer's text goes to a table, trimmed, and the XML that is parsed holds its index there instead; index 0 is an
/// empty one's, which libplist reads as 0. libplist also looks over a dictionary's keys for each key that it adds, so a
/// dictionary is handed over as an array, and its keys as strings: the kind of each value, in the file's order, tells
/// them apart again.
struct Prepared {
    std::string xml;
    std::vector<std::string> integers{""};
    std::vector<Kind> kinds;
};

Prepared prepared(std::string_view xml) {
    Prepared file;
    std::size_t copied = 0;
    const auto replace = [&](std::size_t at, std::size_t length, std::string_view by) {
        file.xml.append(xml.substr(copied, at - copied)).append(by);
        copied = at + length;
    };
    forEachTag(xml, [&](std::string_view tag, std::size_t end) {
        const auto at = static_cast<std::size_t>(tag.data() - xml.data());
        // Within an integer, whose text is replaced.
        if (at < copied) return true;
        const bool closing = closes(tag);
        const std::size_t nameAt = at + (closing ? 1 : 0);
        const std::string_view name = xml.substr(nameAt);
        const bool empty = xml[end - 2] == '/';
        if (isNamed(name, {"dict"})) {
            replace(nameAt, 4, "array");
        } else if (isNamed(name, {"key"})) {
            replace(nameAt, 3, "string");
        } else if (!closing && !empty && isNamed(name, {"integer"})) {
            const std::size_t close = std::min(xml.find("</", end), xml.size());
            file.integers.emplace_back(trimmed(xml.substr(end, close - end)));
            replace(end, close - end, std::to_string(file.integers.size() - 1));
        }
        if (!closing &&
            isNamed(name, {"array", "dict", "key", "string", "integer", "real", "true", "false", "date", "data"})) {
            file.kinds.push_back(isNamed(name, {"dict"})   ? Kind::Dictionary
                                 : !isNamed(name, {"key"}) ? Kind::Other
                                 : empty                   ? Kind::EmptyKey
                                                           : Kind::Key);
        }
        return true;
    });
    file.xml.append(xml.substr(copied));
    return file;
}

/// Fills a dictionary's order of keys. Of a repeated key, the first place and the last value count, as libplist keeps
/// them.
void orderKeys(Plist& dictionary) {
    std::vector<Plist>& items = dictionary.items;
    std::vector<std::uint32_t>& order = dictionary.keyOrder;
    const auto keyOf = [&](std::uint32_t place) -> std::string_view { return items[place].key; };
    const auto sort = [&] {
        order.resize(items.size());
        std::iota(order.begin(), order.end(), 0);
        std::ranges::stable_sort(order, {}, keyOf);
    };
    sort();
    if (std::ranges::adjacent_find(order, {}, keyOf) == order.end()) return;
    std::vector<bool> dropped(items.size());
    for (auto run = order.begin(); run != order.end();) {
        const auto end =
            std::find_if(run, order.end(), [&](std::uint32_t place) { return keyOf(place) != keyOf(*run); });
        if (end - run > 1) items[*run] = std::move(items[*std::prev(end)]);
        for (auto later = std::next(run); later < end; ++later) dropped[*later] = true;
        run = end;
    }
    std::size_t kept = 0;
    for (std::size_t place = 0; place < items.size(); ++place) {
        if (dropped[place]) continue;
        if (kept != place) items[kept] = std::move(items[place]);
        ++kept;
    }
    items.resize(kept);
    sort();
}

/// Makes our values of libplist's, which holds the file as prepared() hands it over.
class Converter {
public:
    explicit Converter(const Prepared& file) : file_(file) {}

    /// None where libplist's values are not the file's, as in one that is no property list. What follows the root
    /// is left out, as libplist leaves it.
    std::optional<Plist> root(plist_t node) {
        Plist value = convert(node);
        if (!agrees_) return std::nullopt;
        return value;
    }

private:
    Kind next() {
        if (next_ < file_.kinds.size()) return file_.kinds[next_++];
        agrees_ = false;
        return Kind::Other;
    }

    Plist convert(plist_t node) {
        Plist value{.present = true};
        const Kind kind = next();
        switch (plist_get_node_type(node)) {
        case PLIST_ARRAY:
            if (kind == Kind::Dictionary) {
                dictionary(node, value);
            } else {
                const std::uint32_t count = plist_array_get_size(node);
                value.items.reserve(count);
                for (std::uint32_t i = 0; i < count; ++i) value.items.push_back(convert(plist_array_get_item(node, i)));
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
            if (index < file_.integers.size()) value.text = file_.integers[index];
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
        agrees_ = agrees_ && (kind != Kind::Dictionary || plist_get_node_type(node) == PLIST_ARRAY);
        return value;
    }

    /// Keys and values by turns; a last key without a value is left out.
    void dictionary(plist_t node, Plist& into) {
        const std::uint32_t count = plist_array_get_size(node);
        into.items.reserve(count / 2);
        const auto isKey = [&](plist_t item) {
            return next() == Kind::Key && plist_get_node_type(item) == PLIST_STRING;
        };
        for (std::uint32_t i = 0; i < count && agrees_; i += 2) {
            const plist_t key = plist_array_get_item(node, i);
            agrees_ = isKey(key);
            if (!agrees_ || i + 1 == count) break;
            const Kind kind = next_ < file_.kinds.size() ? file_.kinds[next_] : Kind::Other;
            agrees_ = kind != Kind::Key && kind != Kind::EmptyKey;
            into.items.push_back(convert(plist_array_get_item(node, i + 1)));
            into.items.back().key = plist_get_string_ptr(key, nullptr);
        }
        orderKeys(into);
    }

    const Prepared& file_;
    std::size_t next_ = 0;
    bool agrees_ = true;
};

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

Plist parsed(const std::string& name) {
    const auto bytes = assets().read(name, kPropertyListFile);
    if (!bytes) return {};
    if (!nestsWithin(*bytes, kDeepestNesting)) {
        assets().reportMissing(name, fmt::format("nested deeper than {}", kDeepestNesting));
        return {};
    }
    const Prepared file = prepared(*bytes);
    plist_t root = nullptr;
    // libplist reads a real with atof(), which follows the thread's locale: a decimal comma would cut 0.8 to 0.
    const CLocale cLocale;
    plist_from_xml(file.xml.data(), static_cast<std::uint32_t>(file.xml.size()), &root);
    const std::unique_ptr<void, decltype(&plist_free)> owned(root, plist_free);
    // The parser accepts a file that was cut between two values.
    if (root && bytes->rfind("</plist>") != std::string::npos) {
        if (auto value = Converter(file).root(root)) return std::move(*value);
    }
    assets().reportMissing(name, "not a property list");
    return {};
}

} // namespace

std::shared_ptr<const Plist> Plist::load(const std::string& name) {
    return parsedPropertyLists().load({name}, [&] { return std::make_shared<const Plist>(parsed(name)); });
}

const Plist& Plist::operator[](std::string_view childKey) const {
    if (keyOrder.size() != items.size()) {
        const auto found = std::ranges::find(items, childKey, &Plist::key);
        return found == items.end() ? kAbsent : *found;
    }
    const auto found = std::ranges::lower_bound(
        keyOrder, childKey, {}, [&](std::uint32_t place) -> std::string_view { return items[place].key; });
    return found == keyOrder.end() || items[*found].key != childKey ? kAbsent : items[*found];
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

std::size_t Plist::heldBytes() const {
    std::size_t bytes = heapBytes(key) + heapBytes(text) + heapBytes(items) + heapBytes(keyOrder);
    for (const Plist& item : items) bytes += item.heldBytes();
    return bytes;
}

} // namespace kelmorath
