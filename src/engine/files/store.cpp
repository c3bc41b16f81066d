#include "engine/files/store.h"

#include "engine/files/assets.h"
#include "engine/log.h"

#include <nlohmann/json.hpp>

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

std::optional<StoreValue> fromJson(const json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number_integer()) return value.get<int>();
    if (value.is_number_float()) return value.get<float>();
    if (value.is_string()) return value.get<std::string>();
    return std::nullopt;
}

} // namespace

Store::Store(fs::path file) : file_(std::move(file)) {
    std::error_code error;
    fs::create_directories(file_.parent_path(), error);
    if (fs::exists(file_, error) && !load()) setAside();
}

bool Store::load() {
    const json saved = json::parse(readFile(file_).value_or(""), nullptr, false);
    if (!saved.is_object()) return false;
    for (const auto& [key, value] : saved.items()) {
        auto parsed = fromJson(value);
        if (!parsed) return false;
        values_.emplace(key, std::move(*parsed));
    }
    return true;
}

void Store::setAside() {
    std::error_code error;
    fs::path aside = file_.string() + ".damaged";
    for (int n = 2; fs::exists(aside, error); ++n) aside = fmt::format("{}.damaged-{}", file_.string(), n);
    fs::rename(file_, aside, error);
    mayOverwrite_ = !error;
    if (error) {
        logLine("\"{}\" is damaged and cannot be set aside ({}); nothing will be saved", file_.string(),
                error.message());
    } else {
        logLine("\"{}\" is damaged; kept as \"{}\"", file_.string(), aside.string());
    }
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
    const auto found = values_.find(key);
    if (found == values_.end() || found->second != value) {
        values_.insert_or_assign(key, std::move(value));
        unsaved_ = true;
    }
    flush();
}

void Store::flush() {
    if (!unsaved_ || !mayOverwrite_) return;
    json saved = json::object();
    for (const auto& entry : values_) std::visit([&](const auto& value) { saved[entry.first] = value; }, entry.second);
    const std::error_code error = writeWholeFile(file_, saved.dump(1, ' ', false, json::error_handler_t::replace));
    unsaved_ = static_cast<bool>(error);
    // Every change tries again, but a folder that stays shut is reported once.
    if (error && !std::exchange(failing_, true)) {
        logLine("cannot write \"{}\": {}; play goes on without saving", file_.string(), error.message());
    }
    if (!error) failing_ = false;
}

} // namespace kelmorath
