#include "engine/files/assets.h"

#include "engine/files/image.h"
#include "engine/host.h"
#include "engine/log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fstream>

namespace kelmorath {

namespace fs = std::filesystem;

bool Assets::exists(const std::string& name) const {
    std::error_code error;
    return fs::is_regular_file(folder_ / name, error);
}

std::optional<std::string> Assets::read(const std::string& name) {
    auto bytes = readFile(folder_ / name);
    if (!bytes) reportMissing(name, "no such file");
    return bytes;
}

void Assets::reportMissing(const std::string& name, std::string_view why) {
    if (!reported_.insert(name).second) return;
    host().notice({.kind = Notice::Kind::Missing, .name = name});
    logLine("cannot load \"{}\": {}", name, why);
}

std::string writablePath(const std::string& name) {
    return fs::absolute(host().writableFolder() / name).string();
}

std::optional<std::string> readFile(const fs::path& path) {
    waitForPictureWrites(path);
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

fs::path linkTarget(const fs::path& path, std::error_code& error) {
    constexpr int kMostLinks = 40;
    fs::path target = path;
    for (int links = 0; fs::is_symlink(fs::symlink_status(target, error)); ++links) {
        if (links == kMostLinks) {
            error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
            return target;
        }
        const fs::path next = fs::read_symlink(target, error);
        if (error) return target;
        target = target.parent_path() / next;
    }
    // A target that does not exist yet is no error.
    if (error == std::errc::no_such_file_or_directory) error.clear();
    return target;
}

namespace {

std::error_code lastError() {
    return {errno != 0 ? errno : EIO, std::generic_category()};
}

/// Writes all the bytes to the disk, and closes the file.
std::error_code fill(int file, std::string_view bytes, std::optional<mode_t> mode) {
    std::error_code error;
    for (std::size_t done = 0; !error && done < bytes.size();) {
        const ssize_t wrote = ::write(file, bytes.data() + done, bytes.size() - done);
        if (wrote >= 0) {
            done += static_cast<std::size_t>(wrote);
        } else if (errno != EINTR) {
            error = lastError();
        }
    }
    if (!error && mode && fchmod(file, *mode) != 0) error = lastError();
    if (!error && fsync(file) != 0) error = lastError();
    if (close(file) != 0 && !error) error = lastError();
    return error;
}

/// So that the folder's new entry survives a power cut too.
std::error_code syncFolder(const fs::path& folder) {
    const int handle = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return lastError();
    std::error_code error;
    // Some file systems cannot sync a folder, and say so.
    if (fsync(handle) != 0 && errno != EINVAL) error = lastError();
    close(handle);
    return error;
}

} // namespace

std::error_code writeWholeFile(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    const fs::path target = linkTarget(path, error);
    if (error) return error;

    std::optional<mode_t> mode;
    struct stat existing {};
    if (lstat(target.c_str(), &existing) == 0) {
        if (S_ISDIR(existing.st_mode)) return std::make_error_code(std::errc::is_a_directory);
        if (!S_ISREG(existing.st_mode)) return std::make_error_code(std::errc::not_supported);
        mode = existing.st_mode & 07777;
    } else if (errno != ENOENT) {
        return lastError();
    }

    // A fresh name, made here and now, so that nothing planted under it is followed or reused.
    static std::atomic<unsigned> drafts = 0;
    fs::path draft;
    int file = -1;
    for (int tries = 0; file < 0 && tries < 100; ++tries) {
        draft = fmt::format("{}.new-{}-{}", target.string(), getpid(), ++drafts);
        file = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode.value_or(0666));
        if (file < 0 && errno != EEXIST) break;
    }
    if (file < 0) return lastError();

    error = fill(file, bytes, mode);
    if (!error && rename(draft.c_str(), target.c_str()) != 0) error = lastError();
    if (error) {
        unlink(draft.c_str());
        return error;
    }
    return syncFolder(target.parent_path());
}

bool replaceFile(const fs::path& path, std::string_view bytes) {
    const std::error_code error = writeWholeFile(path, bytes);
    if (error) logLine("cannot write \"{}\": {}", path.string(), error.message());
    return !error;
}

} // namespace kelmorath
