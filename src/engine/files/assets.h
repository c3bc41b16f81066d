#pragma once

#include "engine/files/ranges.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>

namespace kelmorath {

/// Arrays and dictionaries in a file of the pack nest no deeper than this, or the file is damaged.
constexpr int kDeepestNesting = 100;

/// What tells one state of a file from another: the file written again, or another put in its place, has another.
struct FileStamp {
    std::uintmax_t device = 0, inode = 0, size = 0;
    std::int64_t modified = 0; ///< in nanoseconds
    /// In nanoseconds too. Every write and every change of the times moves it, so a file rewritten in place with its
    /// times put back is told apart.
    std::int64_t changed = 0;

    bool operator==(const FileStamp&) const = default;
};

/// The game's files, found by name in one folder. An absolute path is taken as it is.
class Assets {
public:
    void setSearchPath(std::filesystem::path folder) { folder_ = std::move(folder); }
    const std::filesystem::path& searchPath() const { return folder_; }

    /// Cheap and silent.
    bool exists(const std::string& name) const;
    /// The same, for a reader that keeps what it made of a file: none if it is not a regular file.
    std::optional<FileStamp> stamp(const std::string& name) const;
    /// The same, but a file that is not there is reported once each time that it goes away, with the cause.
    bool isThere(const std::string& name);
    /// The file's bytes. A file that cannot be read is reported with the cause once each time that it goes away, as the
    /// pack's storage may come back: a caller is free to read it again at the next ask, which costs no more than a
    /// look. One that holds more than its kind may is reported as damaged.
    std::optional<std::string> read(const std::string& name, const FileSize& size = kAnyFile);
    /// Whether the file holds no more than its kind may. One that holds more is reported.
    bool fits(const std::string& name, const FileSize& size);
    /// For a reader of its own: whether the file could be read at this ask, as `unread` says. One that could not is
    /// reported with the cause, as `read` reports it.
    bool note(const std::string& name, const std::error_code& unread);
    /// Tells the host, once for each name, that something could not be had. A file that could not be read is not
    /// reported again while it stays so.
    void reportMissing(const std::string& name, std::string_view why);

private:
    std::filesystem::path folder_;
    std::set<std::string> reported_;
    /// The files that could not be read when last asked for, and why.
    std::map<std::string, std::error_code> gone_;
};

Assets& assets();

/// The absolute path of a file in the host's writable folder; empty where the host has none.
std::string writablePath(const std::string& name);

/// The bytes of a regular file that holds no more than `size` allows; nothing if it holds more by the time it is read,
/// with `file_too_large` in `error`, or if it cannot be read, with `not_supported` for one that is no regular file and
/// `not_enough_memory` where its bytes find no room.
std::optional<std::string> readFile(const std::filesystem::path& path, const FileSize& size, std::error_code& error);
std::optional<std::string> readFile(const std::filesystem::path& path, const FileSize& size = kAnyFile);

/// A regular file open for reading, closed when it goes.
class OpenFile {
public:
    /// Opens it without waiting, even on a FIFO, with more of open's flags if need be, such as O_CREAT to make it.
    /// Where it cannot, or it is no regular file, it is not open, and `error` says why, with `not_supported` for one
    /// that is no regular file.
    OpenFile(const std::filesystem::path& path, std::error_code& error, int flags = 0);
    ~OpenFile();
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    bool isOpen() const { return handle_ >= 0; }
    int handle() const { return handle_; }
    /// Its size when it was opened.
    std::uintmax_t size() const { return size_; }

private:
    int handle_;
    std::uintmax_t size_ = 0;
};

/// Why readFile could not read a file, in the words of a log line.
std::string causeOf(const std::error_code& error);
/// Whether the error says that there is no file by that name.
bool isAbsent(const std::error_code& error);

/// Where a name that a file of the pack gives for another file leads: to one in the same folder. Throws, saying why,
/// where it could lead anywhere else, so that nothing outside is opened or even looked at.
std::string fileBeside(const std::string& naming, const std::string& name);

/// Where a chain of symbolic links ends, which need not exist yet; the path itself if it is no link.
std::filesystem::path linkTarget(const std::filesystem::path& path, std::error_code& error);

/// Replaces the file in one go: a reader finds the old bytes or the new, never a part, and once it returns the new
/// bytes are on the disk. A link keeps pointing at the file, which keeps its permissions; anything that exists and is
/// not a regular file is refused and left as it is. Empty if it worked; `not_enough_memory` where it found no room.
std::error_code writeWholeFile(const std::filesystem::path& path, std::string_view bytes);

/// The same, with a log line if it fails.
bool replaceFile(const std::filesystem::path& path, std::string_view bytes);

/// Removes the drafts that writeWholeFile left beside the file when its process ended in the middle of a write.
void removeLeftDrafts(const std::filesystem::path& path);

/// Copies a regular file to a name that is free, and puts the copy on the disk. file_exists if the name is taken.
std::error_code copyToNewFile(const std::filesystem::path& from, const std::filesystem::path& to);

/// An advisory lock on a file, made if need be, held until the lock is gone or the process ends. One lock on the
/// file is held at a time, within a process as among processes. Anything under its name but a regular file is no lock.
class FileLock {
public:
    explicit FileLock(const std::filesystem::path& path);

    /// Empty if it is held; operation_would_block if another holds it.
    std::error_code error() const { return error_; }

private:
    std::error_code error_; ///< before the file, which sets it
    OpenFile file_;
};

} // namespace kelmorath
