#pragma once

#include "engine/clock.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kelmorath {

class Node;

/// The timed callbacks of one node, each under a key. They count from the step after the one that set them.
class ScheduleList {
public:
    /// Setting a pending one again restarts its wait.
    void once(const std::string& key, Seconds wait, std::function<void()> callback);
    /// Setting a running one again changes only its interval. Repeats carry their remainder.
    void every(const std::string& key, Seconds interval, std::function<void()> callback);
    void cancel(const std::string& key);
    void cancelAll();
    bool has(const std::string& key) const { return find(key) != nullptr; }
    void setFrozen(bool frozen);
    void step(const Node& owner);

private:
    struct Entry {
        std::string key;
        std::function<void()> callback;
        Seconds interval;
        bool repeats;
        bool frozen;
        std::uint64_t setAt;
        Seconds elapsed = 0;
        bool over = false;
    };

    Entry* find(const std::string& key) const;
    void replace(const std::string& key, Seconds interval, bool repeats, std::function<void()> callback);

    std::vector<std::unique_ptr<Entry>> entries_;
};

} // namespace kelmorath
