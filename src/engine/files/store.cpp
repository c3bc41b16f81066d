#include "engine/files/store.h"

#include "engine/engine.h"
#include "engine/files/assets.h"
#include "engine/locale.h"
#include "engine/log.h"
#include "engine/threads.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <climits>
#include <cmath>
#include <limits>
#include <utility>

namespace kelmorath {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

template <class T>
T valueOr(const std::map<std::string, StoreValue>& values, const std::string& key, T absent) {
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : absent;
}

/// Reads the file's object key by key, so that a value the store cannot hold costs no other key.
class Reader : public nlohmann::json_sax<json> {
public:
    std::map<std::string, StoreValue> values;
    std::map<std::string, std::string> refused; ///< what each key held, as the file has it
    /// A number beyond a double's range, which stops the parser: where it starts, its text, and its key, unless it is
    /// nested deeper.
    struct Overflow {
        std::size_t start;
        std::string text;
        std::optional<std::string> key;
    };
    std::optional<Overflow> overflow;

    bool null() override { return refuse("null"); }
    bool boolean(bool value) override { return hold(value); }
    bool number_integer(number_integer_t value) override {
        return value >= INT_MIN && value <= INT_MAX ? hold(static_cast<int>(value)) : refuse(std::to_string(value));
    }
    bool number_unsigned(number_unsigned_t value) override {
        return value <= INT_MAX ? hold(static_cast<int>(value)) : refuse(std::to_string(value));
    }
    bool number_float(number_float_t value, const string_t& text) override {
        // An integer too long for 64 bits comes as a float.
        const bool integer = text.find_first_of(".eE") == std::string::npos;
        const double size = std::abs(value);
        const bool fits = size <= std::numeric_limits<float>::max() &&
                          (value == 0 || size >= std::numeric_limits<float>::denorm_min());
        return fits && !integer ? hold(static_cast<float>(value)) : refuse(text);
    }
    bool string(string_t& value) override { return hold(std::move(value)); }
    bool binary(binary_t& /*value*/) override { return refuse("binary"); }
    bool start_object(std::size_t /*size*/) override { return open("an object", true); }
    bool end_object() override { return close(); }
    bool start_array(std::size_t /*size*/) override { return open("an array", false); }
    bool end_array() override { return close(); }
    bool key(string_t& key) override {
        if (depth_ == 1) key_ = std::move(key);
        return true;
    }
    bool parse_error(std::size_t position, const std::string& token,
                     const nlohmann::detail::exception& error) override {
        constexpr int kNumberOverflow = 406;
        if (error.id == kNumberOverflow && position >= token.size()) {
            overflow = {.start = position - token.size(),
                        .text = token,
                        .key = depth_ == 1 ? std::optional(key_) : std::nullopt};
        }
        return false;
    }

private:
    bool hold(StoreValue value) {
        if (depth_ == 1) {
            refused.erase(key_);
            values.insert_or_assign(key_, std::move(value));
        }
        return depth_ > 0;
    }
    bool refuse(std::string what) {
        if (depth_ == 1) {
            values.erase(key_);
            refused.insert_or_assign(key_, std::move(what));
        }
        return depth_ > 0;
    }
    bool open(const char* what, bool object) {
        if (depth_ == 0 && !object) return false;
        refuse(what);
        ++depth_;
        return true;
    }
    bool close() {
        --depth_;
        return true;
    }

    int depth_ = 0;
    std::string key_;
};

bool isUtf8(const std::string& text) {
    try {
        static_cast<void>(json(text).dump());
        return true;
    } catch (const json::type_error&) {
        return false;
    }
}

/// Why the file could not give the value back as it is, if it could not.
std::optional<std::string> whyNotStorable(const std::string& key, const StoreValue& value) {
    if (!isUtf8(key)) return "the key is not valid UTF-8";
    if (const auto* number = std::get_if<float>(&value); number && !std::isfinite(*number)) {
        return fmt::format("{} would not read back", *number);
    }
    if (const auto* text = std::get_if<std::string>(&value); text && !isUtf8(*text)) return "not valid UTF-8";
    return std::nullopt;
}

/// The name of the file's nth copy set aside.
fs::path asideName(const fs::path& file, int n) {
    return n == 1 ? file.string() + ".damaged" : fmt::format("{}.damaged-{}", file.string(), n);
}

/// The numbers of the copies set aside beside the file, from the oldest, and whether each is a regular file.
std::map<int, bool> copiesAside(const fs::path& file) {
    const std::string first = asideName(file, 1).filename();
    std::map<int, bool> copies;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(file.parent_path().empty() ? "." : file.parent_path(), error)) {
        const std::string name = entry.path().filename();
        int n = 1;
        if (name != first) {
            const char* end = name.data() + name.size();
            if (!name.starts_with(first + "-") || std::from_chars(name.data() + first.size() + 1, end, n).ptr != end) {
                continue;
            }
        }
        // Only a name that the store gives.
        if (n < 1 || asideName(file, n).filename() != name) continue;
        copies[n] = entry.symlink_status(error).type() == fs::file_type::regular;
    }
    return copies;
}

/// Gives the regular copies the lowest numbers that nothing else beside them has, in their order, and returns the
/// copies as they are then.
std::map<int, bool> renumbered(const fs::path& file, const std::map<int, bool>& copies) {
    int next = 1;
    for (const auto& [n, regular] : copies) {
        if (!regular) continue;
        while (copies.contains(next) && !copies.at(next)) ++next;
        std::error_code error;
        if (next < n) fs::rename(asideName(file, n), asideName(file, next), error);
        ++next;
    }
    return copiesAside(file);
}

/// Renames the file, or links it, to the name after the newest copy set aside beside it, and removes the oldest
/// copies beyond those kept.
std::error_code setAsideAs(const fs::path& file, bool keep, fs::path& aside) {
    std::map<int, bool> copies = copiesAside(file);
    // Past the highest number, the copies start again from the lowest.
    if (!copies.empty() && copies.rbegin()->first == INT_MAX) copies = renumbered(file, copies);
    if (!copies.empty() && copies.rbegin()->first == INT_MAX) return std::make_error_code(std::errc::file_exists);
    std::error_code error;
    int n = copies.empty() ? 1 : copies.rbegin()->first + 1;
    for (;; ++n) {
        aside = asideName(file, n);
        if (keep) {
            fs::create_hard_link(file, aside, error);
            // Some file systems have no hard links; a copy keeps the file as well.
            if (error && error != std::errc::file_exists) error = copyToNewFile(file, aside);
        } else if (fs::exists(aside, error)) {
            error = std::make_error_code(std::errc::file_exists);
        } else {
            fs::rename(file, aside, error);
        }
        if (error != std::errc::file_exists || n == INT_MAX) break;
    }
    if (error) return error;
    copies[n] = true;
    // What is not a regular file was never the store's, and stays.
    std::erase_if(copies, [](const auto& copy) { return !copy.second; });
    for (auto copy = copies.begin(); copies.size() > kDamagedCopiesKept; copy = copies.erase(copy)) {
        fs::remove(asideName(file, copy->first), error);
    }
    return {};
}

} // namespace

Store::Store(fs::path file) : file_(std::move(file)) {
    mayOverwrite_ = !file_.empty();
    if (mayOverwrite_) open();
    storable_ = values_;
    writer_ = startThread("a thread to write the settings", [this](const std::stop_token& stop) { write(stop); });
}

void Store::open() {
    fs::create_directories(file_.parent_path(), unmadeFolder_);
    std::error_code error;
    // A second game would write what it read at its start over the owner's changes. Where no lock can be had at all,
    // the store saves as it can.
    owner_.emplace(file_.string() + ".lock");
    if (owner_->error() == std::errc::operation_would_block) {
        mayOverwrite_ = false;
        logLine("\"{}\" belongs to another game that is running; nothing will be saved", file_.parent_path().string());
    } else {
        removeLeftDrafts(linkTarget(file_, error));
    }
    const Found found = load();
    if (found == Found::Damaged && mayOverwrite_) setAside(Aside::Move);
    // What keeps it from being read now may be gone at the next start, which is to find the file as it was.
    if (found == Found::Unreadable) mayOverwrite_ = false;
}

Store::~Store() {
    writer_.request_stop();
    writer_.join();
    unreported_->log();
}

void Store::Unreported::log() {
    std::unique_lock lock(mutex);
    const auto taken = std::exchange(line, std::nullopt);
    lock.unlock();
    if (taken) writeLog(*taken);
}

Store::Found Store::load() {
    std::error_code error;
    auto bytes = readFile(file_, kStoreFile, error);
    if (!bytes && isAbsent(error)) return Found::Nothing;
    // Damaged means read and found wrong, as is one that holds more than the store may.
    if (!bytes && error == std::errc::file_too_large) return Found::Damaged;
    if (!bytes) {
        logLine("\"{}\" cannot be read ({}); it is left as it is, and nothing will be saved", file_.string(),
                causeOf(error));
        return Found::Unreadable;
    }
    std::string text = std::move(*bytes);
    std::map<std::string, std::string> overflowed;
    // The parser hands over a number's text with the locale's decimal point in place of the file's: under a decimal
    // comma, 1.0 would come as "1,0", and be taken for an integer.
    const CLocale cLocale;
    for (;;) {
        Reader reader;
        if (json::sax_parse(text, &reader)) {
            values_ = std::move(reader.values);
            for (const auto& [key, what] : reader.refused) {
                const auto found = overflowed.find(key);
                logLine("\"{}\" holds {} under \"{}\", which the store cannot hold; it is left out", file_.string(),
                        found == overflowed.end() ? what : found->second, key);
            }
            keepOriginal_ = !reader.refused.empty();
            return Found::Values;
        }
        // The parser stops at a number beyond a double's range: it is read again with a null there.
        const auto& overflow = reader.overflow;
        if (!overflow || text.compare(overflow->start, overflow->text.size(), overflow->text) != 0) {
            return Found::Damaged;
        }
        text.replace(overflow->start, overflow->text.size(), "null");
        if (overflow->key) overflowed.insert_or_assign(*overflow->key, overflow->text);
    }
}

bool Store::setAside(Aside how) {
    const bool keep = how == Aside::Keep;
    const char* what = keep ? "holds values that the store cannot hold" : "is damaged";
    std::error_code error;
    fs::path aside;
    const fs::path target = linkTarget(file_, error);
    if (!error) error = setAsideAs(target, keep, aside);
    mayOverwrite_ = !error;
    if (error) {
        logLine("\"{}\" {}{} ({}); nothing will be saved", file_.string(), what,
                keep ? ", and cannot be kept" : " and cannot be set aside", error.message());
    } else {
        logLine("\"{}\" {}; kept as \"{}\"", file_.string(), what, aside.string());
    }
    return !error;
}

bool Store::getBool(const std::string& key) const {
    return valueOr(values_, key, false);
}

int Store::getInt(const std::string& key) const {
    return valueOr(values_, key, 0);
}

float Store::getFloat(const std::string& key, float absent) const {
    return valueOr(values_, key, absent);
}

std::string Store::getString(const std::string& key) const {
    return valueOr(values_, key, std::string());
}

void Store::set(const std::string& key, StoreValue value) {
    host().notice({.kind = Notice::Kind::Store, .name = key, .value = value});
    bool changed = false;
    if (const auto why = whyNotStorable(key, value)) {
        logLine("cannot save \"{}\": {}; it lives on in memory only", key, *why);
    } else {
        const auto found = storable_.find(key);
        changed = found == storable_.end() || found->second != value;
        if (changed) storable_.insert_or_assign(key, value);
    }
    values_.insert_or_assign(key, std::move(value));
    if (changed || unsaved_) flush();
}

void Store::flush() {
    if (!mayOverwrite_) return;
    // Before a rewrite loses the values that the store could not hold, the file that holds them is kept.
    if (std::exchange(keepOriginal_, false) && !setAside(Aside::Keep)) return;

    json saved = json::object();
    for (const auto& entry : storable_)
        std::visit([&](const auto& value) { saved[entry.first] = value; }, entry.second);
    {
        const std::scoped_lock lock(mutex_);
        pending_ = saved.dump(1, ' ', false, json::error_handler_t::replace);
    }
    work_.notify_one();
}

void Store::waitUntilWritten() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !pending_ && !writing_; });
}

void Store::write(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // What is pending when the store is taken down is written all the same.
    while (work_.wait(lock, stop, [this] { return pending_.has_value(); })) {
        const std::string text = *std::exchange(pending_, std::nullopt);
        writing_ = true;
        lock.unlock();
        save(text);
        lock.lock();
        writing_ = false;
        idle_.notify_all();
    }
}

void Store::save(const std::string& text) {
    std::error_code error = writeWholeFile(file_, text);
    if (isAbsent(error) && unmadeFolder_) error = unmadeFolder_;
    unsaved_ = static_cast<bool>(error);
    // Every change tries again, but a folder that stays shut is reported once, on the frame loop.
    if (error && !std::exchange(failing_, true)) {
        {
            const std::scoped_lock lock(unreported_->mutex);
            unreported_->line =
                fmt::format("cannot write \"{}\": {}; play goes on without saving", file_.string(), error.message());
        }
        // A later engine may run the job: once this store is gone, it has logged the line itself.
        postToFrameLoopAlways([unreported = std::weak_ptr(unreported_)] {
            if (const auto alive = unreported.lock()) alive->log();
        });
    }
    if (!error) failing_ = false;
}

} // namespace kelmorath
