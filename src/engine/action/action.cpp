/*
 * Drives the actions of nodes in fixed steps. ActionList starts an action as soon as it is added;
 * step() then seeks it along until its duration is reached, and finishes it. TimedAction turns
 * this into fractions up to 1 for update(). Stopping only marks an entry as over, and step()
 * erases the marked ones at its end.
 */
#include "engine/action/action.h"

#include "engine/scene/node.h"

#include <algorithm>

namespace kelmorath {

void TimedAction::start(ActionRun& run) {
    startWithTarget(run.target);
}

void TimedAction::seek(ActionRun& run, Seconds time) {
    // With 0.5 of 2 seconds gone, update() gets 0.25. The test keeps a duration of 0 out of the
    // division.
    if (duration() > 0) update(run.target, static_cast<float>(time / duration()));
}

bool TimedAction::finish(ActionRun& run) {
    // Ends on exactly 1, even if the last step went past the duration.
    update(run.target, 1);
    stop(run.target);
    return true;
}

void ActionList::add(Node& target, Action action) {
    // An action never overtakes frozen ones of its node.
    const bool frozen = std::ranges::any_of(entries_, [](const auto& e) { return !e->run.over && e->run.frozen; });
    entries_.push_back(
        std::make_unique<Entry>(Entry{std::move(action), {.target = target, .frozen = frozen}, currentStep()}));
    // The entry lives on the heap, so this reference holds even if start() adds more and the
    // vector grows.
    Entry& entry = *entries_.back();
    entry.action->start(entry.run);
}

void ActionList::stopAll() {
    for (const auto& entry : entries_) entry->run.over = true;
}

void ActionList::stopTagged(int tag) {
    for (const auto& entry : entries_) entry->run.over |= entry->action.tag() == tag;
}

int ActionList::count() const {
    // Stopped entries may still be in the list until the next step, so they are left out.
    return static_cast<int>(std::ranges::count_if(entries_, [](const auto& entry) { return !entry->run.over; }));
}

bool ActionList::hasTagged(int tag) const {
    return std::ranges::any_of(entries_, [&](const auto& e) { return !e->run.over && e->action.tag() == tag; });
}

void ActionList::setFrozen(bool frozen) {
    for (const auto& entry : entries_) entry->run.frozen = frozen;
}

void ActionList::step() {
    // By index, and erased only afterwards: a callback may add and stop actions.
    for (std::size_t i = 0; i < entries_.size(); ++i) { // NOLINT(modernize-loop-convert)
        Entry& entry = *entries_[i];
        // A skipped step isn't counted, so the action later goes on from where it was.
        if (entry.run.halted() || entry.addedAt == currentStep() || !entry.run.target.isRunning()) continue;
        // Multiplied from a whole count and not summed up, so no rounding error builds up.
        const Seconds time = static_cast<Seconds>(++entry.steps) * kStep;
        if (!reached(time, entry.action->duration())) {
            entry.action->seek(entry.run, time);
        } else if (entry.action->finish(entry.run)) {
            // An action whose finish() returns false stays in the list.
            entry.run.over = true;
        }
    }
    std::erase_if(entries_, [](const auto& entry) { return entry->run.over; });
}

} // namespace kelmorath
