/*
 * Runs a node's timed callbacks, with at most one live entry for each key. Cancelling only marks
 * an entry as over, and `step` erases the marked ones after its loop, so a callback may cancel or
 * replace even itself while it runs. The entries live on the heap, so references to them hold when
 * the vector grows.
 */
#include "engine/action/schedule.h"

#include "engine/scene/node.h"

#include <algorithm>

namespace kelmorath {

ScheduleList::Entry* ScheduleList::find(const std::string& key) const {
    // Entries that are over may still be in the list, and must not hide a new one under the same
    // key.
    const auto found = std::ranges::find_if(entries_, [&](const auto& e) { return !e->over && e->key == key; });
    return found == entries_.end() ? nullptr : found->get();
}

void ScheduleList::replace(const std::string& key, Seconds interval, bool repeats, std::function<void()> callback) {
    const Entry* old = find(key);
    // Read before `cancel`, so that replacing a frozen entry does not set it going.
    const bool frozen = old && old->frozen;
    cancel(key);
    entries_.push_back(
        std::make_unique<Entry>(Entry{key, std::move(callback), interval, repeats, frozen, currentStep()}));
}

void ScheduleList::once(const std::string& key, Seconds wait, std::function<void()> callback) {
    replace(key, wait, false, std::move(callback));
}

void ScheduleList::every(const std::string& key, Seconds interval, std::function<void()> callback) {
    // The new callback is dropped here, and the time already counted is kept. A pending one-shot
    // under the key is replaced instead.
    if (Entry* running = find(key); running && running->repeats) {
        running->interval = interval;
    } else {
        replace(key, interval, true, std::move(callback));
    }
}

void ScheduleList::cancel(const std::string& key) {
    if (Entry* entry = find(key)) entry->over = true;
}

void ScheduleList::cancelAll() {
    for (const auto& entry : entries_) entry->over = true;
}

void ScheduleList::setFrozen(bool frozen) {
    for (const auto& entry : entries_) entry->frozen = frozen;
}

void ScheduleList::step(const Node& owner) {
    // By index, and erased only afterwards: a callback may set and cancel schedules.
    for (std::size_t i = 0; i < entries_.size(); ++i) { // NOLINT(modernize-loop-convert)
        Entry& entry = *entries_[i];
        // `isRunning` is asked for each entry, as an earlier callback may have changed the answer.
        if (entry.over || entry.frozen || entry.setAt == currentStep() || !owner.isRunning()) continue;
        entry.elapsed += kStep;
        if (!reached(entry.elapsed, entry.interval)) continue;
        // Less than a step is carried, so that a shortened interval does not set off a burst of calls.
        entry.elapsed = std::min(entry.elapsed - entry.interval, kStep);
        // Marked before the call, so a one-shot that sets its own key again adds a new entry,
        // which this mark does not touch.
        entry.over = !entry.repeats;
        entry.callback();
    }
    std::erase_if(entries_, [](const auto& entry) { return entry->over; });
}

} // namespace kelmorath
