#pragma once

#include "engine/files/assets.h"
#include "engine/host.h"

#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace kelmorath {

/// The most damaged files that the store keeps set aside beside its own: the newest, as the file may be damaged anew at
/// every start.
constexpr std::size_t kDamagedCopiesKept = 10;

/// The key-value settings store: one JSON file. A key that is absent, or of another type, reads as false, 0 or "".
/// A key whose value the store cannot hold is logged and left out; the file that held it is kept before the first
/// rewrite. One store at a time owns its folder: another one on the same folder says so, and saves nothing. Nor does
/// one whose file is there but cannot be read.
class Store {
public:
    /// Of no file, the store holds its values in memory only.
    explicit Store(std::filesystem::path file);
    /// Waits for the last write, and logs its failure if the frame loop has not.
    ~Store();
    Store(const Store&) = delete;

    bool getBool(const std::string& key) const;
    int getInt(const std::string& key) const;
    float getFloat(const std::string& key, float absent = 0) const;
    std::string getString(const std::string& key) const;

    /// Writes the key, and hands the file to a thread of its own to write. If the file cannot be written, that is
    /// logged and the value lives on in memory, as does one that would not read back the same.
    void set(const std::string& key, StoreValue value);

    /// Returns once every change so far is on the disk, or has failed to get there.
    void waitUntilWritten();

private:
    /// Takes the folder for this store, and reads the file.
    void open();
    /// What the file held when the store read it.
    enum class Found { Values, Nothing, Damaged, Unreadable };
    Found load();
    /// Moves a damaged file, or keeps a link to one that is to be rewritten, under the name after the newest set aside
    /// beside it, and removes the oldest beyond those kept. If that cannot be done, it is logged and nothing is saved
    /// from then on.
    enum class Aside { Move, Keep };
    bool setAside(Aside how);
    void flush();
    void write(const std::stop_token& stop);
    void save(const std::string& text);

    std::filesystem::path file_;
    /// Why its folder could not be made, which is why no file can be written in it.
    std::error_code unmadeFolder_;
    std::optional<FileLock> owner_;
    std::map<std::string, StoreValue> values_;
    /// What the file is to hold: the values that read back the same.
    std::map<std::string, StoreValue> storable_;
    bool mayOverwrite_ = true;
    bool keepOriginal_ = false;
    std::atomic<bool> unsaved_ = false;
    bool failing_ = false; ///< the writer's own
    /// The line of a failed write, until the frame loop or the store's end logs it.
    struct Unreported {
        std::mutex mutex;
        std::optional<std::string> line;
        void log();
    };
    std::shared_ptr<Unreported> unreported_ = std::make_shared<Unreported>();

    std::mutex mutex_;
    std::condition_variable_any work_;
    std::condition_variable idle_;
    std::optional<std::string> pending_; ///< the newest text, which the writer has not taken yet
    bool writing_ = false;
    std::jthread writer_;
};

Store& store();

} // namespace kelmorath
