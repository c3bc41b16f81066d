#include "engine/files/assets.h"

#include "engine/files/image.h"
#include "engine/host.h"
#include "engine/log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <new>
#include <stdexcept>
#include <utility>

namespace kelmorath {

namespace fs = std::filesystem;

namespace {

void tellMissing(const std::string& name, std::string_view why) {
    host().notice({.kind = Notice::Kind::Missing, .name = name});
    logLine("cannot load \"{}\": {}", name, why);
}

} // namespace

bool Assets::exists(const std::string& name) const {
    std::error_code error;
    return fs::is_regular_file(folder_ / name, error);
}

std::optional<FileStamp> Assets::stamp(const std::string& name) const {
    struct stat status {};
    if (stat((folder_ / name).c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    constexpr std::int64_t kNanoseconds = 1'000'000'000;
    return FileStamp{status.st_dev, status.st_ino, static_cast<std::uintmax_t>(status.st_size),
                     status.st_mtim.tv_sec * kNanoseconds + status.st_mtim.tv_nsec,
                     status.st_ctim.tv_sec * kNanoseconds + status.st_ctim.tv_nsec};
}

namespace {

/// What a look at the folder sees: no file there, or something else than a file.
bool isAway(const std::error_code& error) {
    return isAbsent(error) || error == std::errc::is_a_directory || error == std::errc::not_supported;
}

std::string tooLarge(const FileSize& size) {
    return fmt::format("larger than {} MB, the most for {}", size.most / kMegabyte, size.kind);
}

} // namespace

bool Assets::isThere(const std::string& name) {
    std::error_code error;
    const fs::file_type type = fs::status(folder_ / name, error).type();
    if (!error && type != fs::file_type::regular) {
        error = std::make_error_code(type == fs::file_type::directory ? std::errc::is_a_directory
                                                                      : std::errc::not_supported);
    }
    // A look shows that a file is back, not that it can be read: one that could not be is so until a reader has it.
    const auto gone = gone_.find(name);
    if (!error && gone != gone_.end() && !isAway(gone->second)) return true;
    return note(name, error);
}

std::optional<std::string> Assets::read(const std::string& name, const FileSize& size) {
    std::error_code error;
    auto bytes = readFile(folder_ / name, size, error);
    // One that is too large is there, and damaged.
    const bool tooLargeFile = error == std::errc::file_too_large;
    note(name, tooLargeFile ? std::error_code() : error);
    if (tooLargeFile) reportMissing(name, tooLarge(size));
    return bytes;
}

bool Assets::fits(const std::string& name, const FileSize& size) {
    std::error_code error;
    const std::uintmax_t bytes = fs::file_size(folder_ / name, error);
    // One that cannot be measured is its reader's to report.
    if (error || bytes <= size.most) return true;
    reportMissing(name, tooLarge(size));
    return false;
}

bool Assets::note(const std::string& name, const std::error_code& unread) {
    if (!unread) {
        gone_.erase(name);
    } else if (gone_.emplace(name, unread).second) {
        tellMissing(name, causeOf(unread));
    }
    return !unread;
}

void Assets::reportMissing(const std::string& name, std::string_view why) {
    if (!gone_.contains(name) && reported_.insert(name).second) tellMissing(name, why);
}

std::string writablePath(const std::string& name) {
    const fs::path folder = host().writableFolder();
    return folder.empty() ? std::string() : fs::absolute(folder / name).string();
}

namespace {

/// Reads to the end, or until there is a byte more than `most`, which makes the file too large.
std::optional<std::string> readAtMost(const OpenFile& file, std::uintmax_t most, std::error_code& error) {
    constexpr std::uintmax_t kLeastGrowth = kMegabyte / 16;
    // A byte of room past what it claims shows a file that grows while it is read.
    std::string bytes(std::min(file.size(), most) + 1, '\0');
    std::size_t done = 0;
    for (ssize_t got = 1; got != 0;) {
        if (done == bytes.size()) {
            if (done > most) {
                error = std::make_error_code(std::errc::file_too_large);
                return std::nullopt;
            }
            bytes.resize(std::min(most + 1, std::max<std::uintmax_t>(2 * done, kLeastGrowth)));
        }
        got = ::read(file.handle(), bytes.data() + done, bytes.size() - done);
        if (got > 0) done += static_cast<std::size_t>(got);
        if (got < 0 && errno != EINTR) {
            error = {errno, std::generic_category()};
            return std::nullopt;
        }
    }
    bytes.resize(done);
    return bytes;
}

} // namespace

OpenFile::OpenFile(const fs::path& path, std::error_code& error, int flags)
    // Without blocking, so that a FIFO is refused rather than waited on.
    : handle_(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | flags, 0666)) {
    struct stat status {};
    if (handle_ < 0 || fstat(handle_, &status) != 0) {
        error = {errno, std::generic_category()};
    } else if (!S_ISREG(status.st_mode)) {
        error = std::make_error_code(S_ISDIR(status.st_mode) ? std::errc::is_a_directory : std::errc::not_supported);
    } else {
        size_ = static_cast<std::uintmax_t>(status.st_size);
        return;
    }
    if (handle_ >= 0) close(std::exchange(handle_, -1));
}

OpenFile::~OpenFile() {
    if (handle_ >= 0) close(handle_);
}

std::optional<std::string> readFile(const fs::path& path, const FileSize& size, std::error_code& error) {
    // A file that there is no room for now may fit later, as one that cannot be opened may open.
    try {
        // A picture that the game is saving is read as it will be, whatever becomes of the write.
        if (const auto picture = pictureBeingWritten(path)) {
            if (auto png = picture->png()) {
                if (png->size() <= size.most) return png;
                error = std::make_error_code(std::errc::file_too_large);
                return std::nullopt;
            }
        }
        const OpenFile file(path, error);
        if (!file.isOpen()) return std::nullopt;
        if (file.size() > size.most) {
            error = std::make_error_code(std::errc::file_too_large);
            return std::nullopt;
        }
        return readAtMost(file, size.most, error);
    } catch (const std::bad_alloc&) {
        error = std::make_error_code(std::errc::not_enough_memory);
        return std::nullopt;
    }
}

std::optional<std::string> readFile(const fs::path& path, const FileSize& size) {
    std::error_code error;
    return readFile(path, size, error);
}

bool isAbsent(const std::error_code& error) {
    return error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
}

std::string causeOf(const std::error_code& error) {
    if (isAbsent(error)) return "no such file";
    if (error == std::errc::not_supported) return "not a regular file";
    if (error == std::errc::not_enough_memory) return "not enough memory";
    return error.message();
}

std::string fileBeside(const std::string& naming, const std::string& name) {
    const bool plain = !name.empty() && name != "." && name != ".." &&
                       name.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
    if (!plain) {
        std::string shown = name;
        std::ranges::replace(shown, '\0', '?');
        throw std::runtime_error(fmt::format("\"{}\" names no file in its own folder", shown));
    }
    return (fs::path(naming).parent_path() / name).string();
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

/// Writes all the bytes to the disk.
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

namespace {

std::error_code writeWholeFileNow(const fs::path& path, std::string_view bytes) {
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

    removeLeftDrafts(target);
    // A fresh file, made here and now, so that nothing planted under its name is followed or reused.
    fs::path draft;
    int file = -1;
    for (int n = 1; file < 0 && n <= 100; ++n) {
        draft = n == 1 ? fmt::format("{}.new-{}", target.string(), getpid())
                       : fmt::format("{}.new-{}-{}", target.string(), getpid(), n);
        file = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode.value_or(0666));
        if (file < 0 && errno != EEXIST) break;
    }
    if (file < 0) return lastError();
    // Held until the draft has its final name or none: a draft that nobody holds is one whose writer has ended.
    flock(file, LOCK_EX | LOCK_NB);

    error = fill(file, bytes, mode);
    if (!error && rename(draft.c_str(), target.c_str()) != 0) error = lastError();
    if (error) unlink(draft.c_str());
    if (close(file) != 0 && !error) error = lastError();
    return error ? error : syncFolder(target.parent_path());
}

} // namespace

std::error_code writeWholeFile(const fs::path& path, std::string_view bytes) {
    // Its writers run on threads of their own, which a throw would end the process from.
    try {
        return writeWholeFileNow(path, bytes);
    } catch (const std::bad_alloc&) {
        return std::make_error_code(std::errc::not_enough_memory);
    }
}

bool replaceFile(const fs::path& path, std::string_view bytes) {
    const std::error_code error = writeWholeFile(path, bytes);
    if (error) logLine("cannot write \"{}\": {}", path.string(), error.message());
    return !error;
}

void removeLeftDrafts(const fs::path& path) {
    const std::string prefix = path.filename().string() + ".new-";
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(path.parent_path().empty() ? "." : path.parent_path(), error)) {
        const std::string name = entry.path().filename();
        const bool draft = name.starts_with(prefix) && name.size() > prefix.size() &&
                           name.find_first_not_of("0123456789-", prefix.size()) == std::string::npos;
        if (!draft || entry.symlink_status(error).type() != fs::file_type::regular) continue;
        std::error_code unread;
        const OpenFile file(entry.path(), unread, O_NOFOLLOW);
        // Its writer holds it until it is renamed, and lets it go when it ends, however it ends.
        if (file.isOpen() && flock(file.handle(), LOCK_EX | LOCK_NB) == 0) unlink(entry.path().c_str());
    }
}

std::error_code copyToNewFile(const fs::path& from, const fs::path& to) {
    struct stat original {};
    if (stat(from.c_str(), &original) != 0) return lastError();
    std::error_code error;
    const auto bytes = readFile(from, kAnyFile, error);
    if (!bytes) return error;
    const int file = open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, original.st_mode & 07777);
    if (file < 0) return lastError();
    error = fill(file, *bytes, original.st_mode & 07777);
    if (close(file) != 0 && !error) error = lastError();
    if (error) {
        unlink(to.c_str());
        return error;
    }
    return syncFolder(to.parent_path());
}

// A FIFO planted under its name is no lock rather than a wait for a writer.
FileLock::FileLock(const fs::path& path) : file_(path, error_, O_CREAT | O_NOFOLLOW) {
    if (file_.isOpen() && flock(file_.handle(), LOCK_EX | LOCK_NB) != 0) error_ = lastError();
}

} // namespace kelmorath
