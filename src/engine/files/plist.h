#pragma once

#include "engine/files/parsed_files.h"
#include "engine/geometry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kelmorath {

struct Range;

/// A value of a property list. Every leaf is kept as text, an integer as the file writes it. What is absent reads as an
/// empty value, so look-ups chain.
struct Plist {
    /// An asset's root value; an absent one if the file is missing or damaged, which is reported. A file is parsed
    /// once, and again only once it may have changed: it went away, or its size, time or place on the disk differ.
    /// On the frame loop.
    static std::shared_ptr<const Plist> load(const std::string& name);

    explicit operator bool() const { return present; }
    const Plist& operator[](std::string_view childKey) const;
    const Plist& at(std::size_t index) const;

    int integer() const;
    /// For a reader that takes the file for damaged where a number lies outside its range: these throw. A point is
    /// written as a text such as "{ 10,-4.5 }".
    float number(const Range& range, float absent) const;
    Vec2 point(const Range& range) const;

    /// What it and its items hold on the heap beyond itself.
    std::size_t heldBytes() const;

    bool present = false;
    std::string key;          ///< in its dictionary
    std::string text;         ///< of a leaf; a boolean is "1" or "0"
    bool isText = false;      ///< whether it is a string, not a number, boolean, date, data or container
    std::vector<Plist> items; ///< of an array or a dictionary, in the file's order
    /// Of a dictionary: the places of its items in the order of their keys, by which a key is found.
    std::vector<std::uint32_t> keyOrder;
};

/// The engine's property lists, kept for as long as it lives, so that a new one hears afresh of a damaged file.
using ParsedPropertyLists = ParsedFiles<Plist>;
ParsedPropertyLists& parsedPropertyLists();

} // namespace kelmorath
