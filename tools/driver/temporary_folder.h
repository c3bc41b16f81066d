/*
 * Creates a uniquely named folder under the system's temporary directory and deletes the whole
 * tree on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>

namespace kelmorath {

/// A fresh folder that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string name = std::filesystem::temp_directory_path() / "kelmorath-XXXXXX";
        // mkdtemp fills in the X's in place, so `name` is the real path only afterwards.
        if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
        path_ = name;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;

    ~TemporaryFolder() {
        // A failed removal is dropped, since a destructor must not throw.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace kelmorath
