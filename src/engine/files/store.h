#pragma once

#include "engine/host.h"

#include <map>

namespace kelmorath {

/// The key-value settings store: one JSON file. A key that is absent, or of another type, reads as false, 0 or "".
class Store {
public:
    explicit Store(std::filesystem::path file);

    bool getBool(const std::string& key) const;
    int getInt(const std::string& key) const;
    float getFloat(const std::string& key, float absent = 0) const;
    std::string getString(const std::string& key) const;

    /// Writes the key and flushes. If the file cannot be written, that is logged and the value lives on in memory.
    void set(const std::string& key, StoreValue value);

private:
    bool load();
    void setAside();
    void flush();

    std::filesystem::path file_;
    std::map<std::string, StoreValue> values_;
    bool unsaved_ = false;
    bool mayOverwrite_ = true;
    bool failing_ = false;
};

Store& store();

} // namespace kelmorath
