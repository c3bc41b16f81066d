#pragma once

#include "engine/files/assets.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kelmorath {

/// The bytes that a text holds on the heap: none where it is short enough to be kept within itself.
inline std::size_t heapBytes(const std::string& text) {
    // An empty text has the capacity of what is kept within.
    static const std::size_t kWithin = std::string().capacity();
    return text.capacity() > kWithin ? text.capacity() + 1 : 0;
}

template <class T>
std::size_t heapBytes(const std::vector<T>& items) {
    return items.capacity() * sizeof(T);
}

/// What a reader made of some files of the pack, damaged ones too, by their paths. It is made again only once one of
/// them may have changed: it went away, or its size, time or place on the disk differ. What was made while one of them
/// was not there is not kept, so that it is looked for again at the next ask. What is kept is bounded by what it holds,
/// which `Made::heldBytes()` counts beyond the object itself. On the frame loop.
template <class Made, std::size_t kFiles = 1>
class ParsedFiles {
public:
    using Names = std::array<std::string, kFiles>;

    /// Beyond that many bytes held by what was made, what was used longest ago is made again at its next ask. What
    /// alone holds more is not kept at all.
    explicit ParsedFiles(std::uintmax_t mostKept) : mostKept_(mostKept) {}

    /// What make() makes of the files by those names. What was kept is also made again where outdated(it) holds, as
    /// where it lacks another file that may have come since.
    template <class Make, class Outdated>
    std::shared_ptr<const Made> load(const Names& names, Make make, Outdated outdated) {
        Key paths;
        Stamps stamps;
        bool allThere = true;
        for (std::size_t i = 0; i < kFiles; ++i) {
            paths[i] = assets().searchPath() / names[i];
            const auto stamp = assets().stamp(names[i]);
            allThere = allThere && stamp;
            if (stamp) stamps[i] = *stamp;
        }
        const auto found = files_.find(paths);
        if (found != files_.end() && allThere && stamps == found->second.stamps && !outdated(*found->second.made)) {
            found->second.used = ++uses_;
            return found->second.made;
        }
        if (found != files_.end()) forget(found);
        std::shared_ptr<const Made> made = make();
        if (!allThere) return made;
        const std::uintmax_t held = sizeof(Made) + made->heldBytes();
        if (held > mostKept_) return made;
        files_[paths] = {stamps, made, held, ++uses_};
        kept_ += held;
        while (kept_ > mostKept_) {
            forget(std::ranges::min_element(files_, {}, [](const auto& file) { return file.second.used; }));
        }
        return made;
    }

    template <class Make>
    std::shared_ptr<const Made> load(const Names& names, Make make) {
        return load(names, make, [](const Made&) { return false; });
    }

private:
    using Key = std::array<std::string, kFiles>;
    using Stamps = std::array<FileStamp, kFiles>;
    struct File {
        Stamps stamps;
        std::shared_ptr<const Made> made;
        std::uintmax_t held = 0;
        std::uint64_t used = 0;
    };

    void forget(typename std::map<Key, File>::iterator file) {
        kept_ -= file->second.held;
        files_.erase(file);
    }

    std::uintmax_t mostKept_;
    std::map<Key, File> files_;
    std::uintmax_t kept_ = 0;
    std::uint64_t uses_ = 0;
};

} // namespace kelmorath
