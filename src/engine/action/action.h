#pragma once

#include "engine/clock.h"

#include <concepts>
#include <memory>
#include <vector>

namespace kelmorath {

class Node;

inline constexpr int kNoTag = -1;

/// One action running on one node.
struct ActionRun {
    Node& target;
    bool over = false;
    bool frozen = false;

    /// A callback may stop or pause the very action that called it; nothing after it then happens.
    bool halted() const { return over || frozen; }
};

/// What an action does over time. Sequences, repeats and eases are made of this; a new leaf derives from `TimedAction`.
class ActionBody {
public:
    explicit ActionBody(Seconds duration) : duration_(duration > 0 ? duration : 0) {}
    virtual ~ActionBody() = default;

    Seconds duration() const { return duration_; }

    /// Called again for each pass of a repeat.
    virtual void start(ActionRun& run) = 0;
    /// Goes to a moment before the end. Under an ease it may lie before 0, past the duration, or before the last one.
    virtual void seek(ActionRun& run, Seconds time) = 0;
    /// Does all that is left. False if the run was halted on the way; a later call then goes on from there.
    virtual bool finish(ActionRun& run) = 0;

private:
    Seconds duration_;
};

/// An action that is not made of others.
class TimedAction : public ActionBody {
public:
    using ActionBody::ActionBody;

protected:
    virtual void startWithTarget(Node& /*target*/) {}
    /// `progress` runs from 0 to exactly 1; an ease may take it beyond either on the way.
    virtual void update(Node& /*target*/, float /*progress*/) {}
    /// Its time is up. Not called when the node's actions are stopped.
    virtual void stop(Node& /*target*/) {}

private:
    void start(ActionRun& run) final;
    void seek(ActionRun& run, Seconds time) final;
    bool finish(ActionRun& run) final;
};

/// Something for a node to do; see "engine/action/actions.h". It is used once, so to use a recipe twice, call it twice.
class [[nodiscard]] Action {
public:
    template <std::derived_from<ActionBody> Body, class... Args>
    static Action of(Args&&... args) {
        return Action(std::make_unique<Body>(std::forward<Args>(args)...));
    }

    /// Lets a node find the action, as long as it is not part of another.
    Action tagged(int tag) && {
        tag_ = tag;
        return std::move(*this);
    }

    int tag() const { return tag_; }
    ActionBody* operator->() const { return body_.get(); }

private:
    explicit Action(std::unique_ptr<ActionBody> body) : body_(std::move(body)) {}

    std::unique_ptr<ActionBody> body_;
    int tag_ = kNoTag;
};

/// The actions of one node. They step in the order added, each from the step after the one that added it.
class ActionList {
public:
    void add(Node& target, Action action);
    void stopAll();
    void stopTagged(int tag);
    int count() const;
    bool hasTagged(int tag) const;
    void setFrozen(bool frozen);
    void step();

private:
    struct Entry {
        Action action;
        ActionRun run;
        std::uint64_t addedAt;
        std::uint64_t steps = 0;
    };

    std::vector<std::unique_ptr<Entry>> entries_;
};

} // namespace kelmorath
