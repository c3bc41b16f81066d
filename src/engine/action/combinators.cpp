/*
 * Makes one action body out of others, passing `start`, `seek` and `finish` down to them. Each
 * child sits in a `Part`, which remembers whether it has been started and finished; that lets a
 * halted run be taken up again at the same place, without repeating a finished part. The factories
 * at the end work out the total duration first, because a body's duration is fixed when it is
 * built. In a sequence, a parallel or a repeat, what lasts to the very end is completed only by
 * `finish`, so that an ease can carry it past its end and back.
 */
#include "engine/action/actions.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace kelmorath {
namespace {

/// A part of a larger action. It is started only when its turn comes.
struct Part {
    explicit Part(Action part) : action(std::move(part)) {}

    ActionBody& begun(ActionRun& run) {
        // The flag is set before `start` is called, so a part is started once between two rewinds.
        if (!std::exchange(started, true)) action->start(run);
        return *action.operator->();
    }

    // Only the flags are cleared. The body resets its own state when `begun` next starts it.
    void rewind() { started = done = false; }

    void seek(ActionRun& run, Seconds time) {
        if (!done && !run.halted()) begun(run).seek(run, time);
    }

    bool finish(ActionRun& run) {
        // A part halted midway returns false and stays undone, so the next call goes on with it. A
        // finished part still answers true, even while the run is halted.
        if (!done && !run.halted()) done = begun(run).finish(run);
        return done;
    }

    Action action;
    bool started = false;
    bool done = false;
};

std::vector<Part> partsOf(std::vector<Action> actions) {
    // An `Action` owns its body through a `unique_ptr` and cannot be copied, hence the move
    // iterators.
    return {std::make_move_iterator(actions.begin()), std::make_move_iterator(actions.end())};
}

class Sequence final : public ActionBody {
public:
    Sequence(Seconds duration, std::vector<Action> actions)
        : ActionBody(duration), parts_(partsOf(std::move(actions))) {
        // For a call, a delay, a move and another call this gives 2, the move. If no part takes
        // time it stays 0, and `seek` finishes nothing.
        for (std::size_t i = 0; i < parts_.size(); ++i) {
            if (parts_[i].action->duration() > 0) lastTimed_ = i;
        }
    }

    void start(ActionRun&) override {
        for (Part& part : parts_) part.rewind();
        current_ = 0;
        currentFrom_ = 0;
    }

    /// The last part that takes time is left only by `finish`. Under an ease it therefore overshoots, and the callbacks
    /// behind it wait for the real end.
    void seek(ActionRun& run, Seconds time) override {
        // Parts without a duration are finished as soon as they are reached. In a delay of 0.5, a
        // call and a move of 1, seeking 0.7 ends the delay, runs the call and seeks the move to
        // 0.2.
        while (current_ < lastTimed_) {
            const Seconds length = parts_[current_].action->duration();
            if (length > 0 && !reached(time, currentFrom_ + length)) break;
            if (!finishCurrent(run)) return;
        }
        if (current_ == parts_.size()) return;
        // A part that follows timed ones is held at its own start if an ease runs the clock back.
        // At the sequence's own start the time passes unchanged, so it may go below 0.
        parts_[current_].seek(run, currentFrom_ > 0 ? std::max(time - currentFrom_, 0.0) : time);
    }

    bool finish(ActionRun& run) override {
        while (current_ < parts_.size()) {
            if (!finishCurrent(run)) return false;
        }
        return true;
    }

private:
    bool finishCurrent(ActionRun& run) {
        if (!parts_[current_].finish(run)) return false;
        // The index and the start time move on together, and only once the part is done; after a
        // halt the same part is tried again.
        currentFrom_ += parts_[current_++].action->duration();
        return true;
    }

    std::vector<Part> parts_;
    std::size_t lastTimed_ = 0;
    std::size_t current_ = 0;
    Seconds currentFrom_ = 0;
};

class Parallel final : public ActionBody {
public:
    Parallel(Seconds duration, std::vector<Action> actions)
        : ActionBody(duration), parts_(partsOf(std::move(actions))) {}

    void start(ActionRun& run) override {
        for (Part& part : parts_) {
            part.rewind();
            // Every part is started before any of them is sought.
            part.begun(run);
        }
    }

    void seek(ActionRun& run, Seconds time) override {
        for (Part& part : parts_) {
            const Seconds length = part.action->duration();
            // Shorter parts end at their own time: with a move of 1 and a fade of 0.4, seeking 0.5
            // finishes the fade and seeks the move. A part as long as the whole is left to
            // `finish`.
            if (length < duration() && (length == 0 || reached(time, length))) {
                part.finish(run);
            } else {
                part.seek(run, time);
            }
        }
    }

    bool finish(ActionRun& run) override {
        // `all_of` stops at the first part that was halted. On the next call the parts already
        // done answer true at once, so the work goes on from there.
        return std::ranges::all_of(parts_, [&](Part& part) { return part.finish(run); });
    }

private:
    std::vector<Part> parts_;
};

class Repeat final : public ActionBody {
public:
    // `passLength` must be above 0: infinity times 0 is not a number, and the base class would
    // turn that into a duration of 0.
    Repeat(double passes, Seconds passLength, Action action)
        : ActionBody(passes * passLength), body_(std::move(action)), passes_(passes), passLength_(passLength) {}

    void start(ActionRun&) override {
        body_.rewind();
        pass_ = 0;
    }

    void seek(ActionRun& run, Seconds time) override {
        // With 3 passes of 0.5, seeking 1.2 finishes two passes and seeks the third to 0.2.
        // Multiplying, rather than adding up lengths, keeps rounding from growing over a long
        // repeat.
        while (pass_ + 1 < passes_ && reached(time, (pass_ + 1) * passLength_)) {
            if (!finishPass(run)) return;
        }
        if (pass_ < passes_) body_.seek(run, pass_ > 0 ? std::max(time - pass_ * passLength_, 0.0) : time);
    }

    bool finish(ActionRun& run) override {
        // With 0 passes the body is not touched. An endless repeat leaves this loop only through a
        // halt.
        while (pass_ < passes_) {
            if (!finishPass(run)) return false;
        }
        return true;
    }

private:
    bool finishPass(ActionRun& run) {
        if (!body_.finish(run)) return false;
        // The next pass starts the body afresh, so it reads its start values again: three passes
        // of a `moveBy` of 10 move the node by 30.
        body_.rewind();
        ++pass_;
        return true;
    }

    Part body_;
    double passes_; ///< whole, or infinite
    Seconds passLength_;
    double pass_ = 0;
};

Action repeated(double passes, Action action) {
    // A pass that takes no time is given a step, or an endless repeat of it would hang the frame.
    const Seconds passLength = action->duration() > 0 ? action->duration() : kStep;
    return Action::of<Repeat>(passes, passLength, std::move(action));
}

} // namespace

Action sequence(std::vector<Action> actions) {
    Seconds total = 0;
    for (const Action& action : actions) total += action->duration();
    return Action::of<Sequence>(total, std::move(actions));
}

Action parallel(std::vector<Action> actions) {
    Seconds longest = 0;
    for (const Action& action : actions) longest = std::max(longest, action->duration());
    return Action::of<Parallel>(longest, std::move(actions));
}

Action repeat(std::uint32_t passes, Action action) {
    // A double holds any 32-bit count exactly, so comparing it with the pass counter is exact.
    return repeated(passes, std::move(action));
}

Action repeatForever(Action action) {
    return repeated(std::numeric_limits<double>::infinity(), std::move(action));
}

} // namespace kelmorath
