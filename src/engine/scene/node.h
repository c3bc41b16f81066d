#pragma once

#include "engine/action/action.h"
#include "engine/action/schedule.h"
#include "engine/geometry.h"
#include "engine/input/listener.h"

#include <list>
#include <memory>
#include <string>
#include <vector>

namespace kelmorath {

class Renderer;
class Scene;

/// A thing in a scene. A parent owns its children; everyone else points at them, with a `NodeRef` if they may be
/// removed. A removed node lives to the end of the step, so a callback may remove its own.
class Node : public std::enable_shared_from_this<Node> {
public:
    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    /// How many nodes exist.
    static int liveCount();
    /// Its class, without namespaces.
    std::string className() const;

    // ---- The tree

    /// Makes a child at `z`, and then runs its `init`.
    template <std::derived_from<Node> T, class... Args>
    T* add(int z = 0, Args&&... args) {
        auto child = std::make_shared<T>(std::forward<Args>(args)...);
        addChild(child, z);
        static_cast<Node&>(*child).init();
        return child.get();
    }

    /// Takes a node that already exists, from its parent if it has one.
    void addChild(std::shared_ptr<Node> child, int z = 0);
    void removeFromParent();
    void removeChildByTag(int tag);
    void removeAllChildren();

    Node* parent() const { return parent_; }
    /// The scene that it is in, or null.
    Scene* scene();
    /// Back to front. A copy, so the loop over it may add and remove.
    std::vector<Node*> children() const;
    Node* childByTag(int tag) const;
    /// Whether it is in a scene that is being stepped.
    bool isRunning() const { return running_; }

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    /// Equal z draws in order of arrival, and setting z is a new arrival. Negative z draws behind the parent.
    int z() const { return z_; }
    void setZ(int z);
    /// Orders the node among all nodes of its scene. Children do not inherit it.
    float globalZ() const { return globalZ_; }
    void setGlobalZ(float z) { globalZ_ = z; }

    // ---- Place and shape

    /// Of the anchor, from the parent's lower left corner.
    Vec2 position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    virtual void setPosition(Vec2 position) { position_ = position; }
    void setX(float x) { setPosition({x, position_.y}); }
    void setY(float y) { setPosition({position_.x, y}); }

    Vec2 scale() const { return scale_; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }
    void setScaleX(float x) { scale_.x = x; }
    void setScaleY(float y) { scale_.y = y; }

    /// Clockwise degrees.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    /// Leans the node to the right.
    void setSkewX(float degrees) { skewX_ = degrees; }

    /// Unscaled.
    Vec2 size() const { return size_; }
    float width() const { return size_.x; }
    float height() const { return size_.y; }
    void setSize(Vec2 size) { size_ = size; }

    /// The pivot, in fractions of the size.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    /// Makes the position that of the lower left corner, as for a layer. The anchor is then only the pivot.
    void setPlacedByCorner(bool byCorner) { placedByCorner_ = byCorner; }

    /// The hull in the parent's space. It ignores children, opacity and visibility.
    Rect boundingBox() const { return transformed(toParent(), localBounds()); }
    Rect screenBox() const { return transformed(toScreen(), localBounds()); }

    Transform toParent() const;
    Transform toScreen() const;
    Vec2 toScreen(Vec2 local) const { return transformed(toScreen(), local); }
    Vec2 fromScreen(Vec2 screen) const { return untransformed(toScreen(), screen); }

    // ---- Look

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Visible, and so are all its ancestors.
    bool isShown() const;

    /// 0..255, and reads back exactly.
    int opacity() const { return color_.a; }
    void setOpacity(int opacity);
    /// Multiplies the node's own colours. Leaves the opacity alone.
    Color color() const { return {color_.r, color_.g, color_.b}; }
    void setColor(Color color) { color_ = {color.r, color.g, color.b, color_.a}; }
    /// Passes colour and opacity on to the children.
    void setCascading(bool cascading) { cascading_ = cascading; }

    /// Draws the node and its children into the renderer's current target. Its ancestors play no part.
    void render(Renderer& renderer, const Transform& base = Transform(1));

    // ---- Actions. One started in `init` begins when the node starts running.

    void run(Action action) { actions_.add(*this, std::move(action)); }
    /// Runs an action that waits and calls back. Unlike a schedule it has no key, and it stops with the actions.
    void after(Seconds wait, std::function<void()> callback);
    /// Leaves properties, schedules, children and sounds as they are.
    void stopActions() { actions_.stopAll(); }
    void stopAction(int tag) { actions_.stopTagged(tag); }
    /// An action counts from the call that starts it to its end, a bare delay too.
    bool isBusy() const { return actions_.count() > 0; }
    int actionCount() const { return actions_.count(); }
    bool runsAction(int tag) const { return actions_.hasTagged(tag); }

    // ---- Schedules, keyed by the member function that they call or by a name.

    template <class T>
    void scheduleOnce(void (T::*method)(), Seconds wait) {
        schedules_.once(keyOf(method), wait, bound(method));
    }
    /// With no interval: every step.
    template <class T>
    void schedule(void (T::*method)(), Seconds interval = 0) {
        schedules_.every(keyOf(method), interval, bound(method));
    }
    template <class T>
    void unschedule(void (T::*method)()) {
        schedules_.cancel(keyOf(method));
    }
    template <class T>
    bool isScheduled(void (T::*method)()) const {
        return schedules_.has(keyOf(method));
    }

    void scheduleOnce(const std::string& name, Seconds wait, std::function<void()> callback);
    void schedule(const std::string& name, Seconds interval, std::function<void()> callback);
    void unschedule(const std::string& name) { schedules_.cancel(name); }

    /// Has `update` called every step.
    void scheduleUpdate();
    void unscheduleUpdate();
    /// Cancels `update` too, but no action.
    void unscheduleAll() { schedules_.cancelAll(); }

    // ---- Input

    /// The listener lives as long as the node.
    Listener* listen(Listener listener) { return &listeners_.emplace_back(std::move(listener)); }
    std::list<Listener>& listeners() { return listeners_; }

    // ---- Pause

    /// Freezes the actions, schedules and listeners that this one node has now, and its playback.
    void pause() { setPaused(true); }
    void resume() { setPaused(false); }
    bool isPaused() const { return paused_; }

protected:
    /// Builds the node. Runs once; the node has its parent by then.
    virtual void init() {}
    /// The node stops running: its scene goes or is pushed over, or it is removed.
    virtual void onExit() {}
    /// The node has been paused, and will not hear of the fingers that lift meanwhile.
    virtual void onPause() {}
    /// Its pause is over. Whatever its listeners missed meanwhile is lost.
    virtual void onResume() {}
    virtual void update(float /*dt*/) {}
    /// One step of playback that no schedule governs, such as a skeleton's.
    virtual void animate() {}
    virtual void draw(Renderer& /*renderer*/, const Transform& /*transform*/, Tint /*tint*/) {}
    virtual Rect localBounds() const { return {{0, 0}, size_}; }

private:
    friend class Director;
    template <std::derived_from<Node> T, class... Args>
    friend std::shared_ptr<T> makeNode(Args&&... args);

    struct Drawing;

    template <class T>
    static std::string keyOf(void (T::*method)()) {
        return {reinterpret_cast<const char*>(&method), sizeof method};
    }
    template <class T>
    std::function<void()> bound(void (T::*method)()) {
        return [self = &dynamic_cast<T&>(*this), method] { (self->*method)(); };
    }

    void insert(std::shared_ptr<Node> child);
    std::shared_ptr<Node> extract(const Node& child);
    void setRunning(bool running);
    void setPaused(bool paused);
    void collect(std::vector<Node*>& into);
    void collect(std::vector<Drawing>& into, const Transform& base, Tint inherited);

    Node* parent_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
    int tag_ = kNoTag;
    int z_ = 0;
    float globalZ_ = 0;

    Vec2 position_{};
    Vec2 scale_{1, 1};
    Vec2 size_{};
    Vec2 anchor_{};
    float rotation_ = 0;
    float skewX_ = 0;
    Color color_;
    bool placedByCorner_ = false;
    bool visible_ = true;
    bool cascading_ = false;
    bool running_ = false;
    bool paused_ = false;

    ActionList actions_;
    ScheduleList schedules_;
    std::list<Listener> listeners_;
};

/// Makes a node that has no parent, such as a stamp for a render texture.
template <std::derived_from<Node> T, class... Args>
std::shared_ptr<T> makeNode(Args&&... args) {
    auto node = std::make_shared<T>(std::forward<Args>(args)...);
    static_cast<Node&>(*node).init();
    return node;
}

/// A share in a node's ownership.
template <std::derived_from<Node> T>
std::shared_ptr<T> shared(T* node) {
    return std::static_pointer_cast<T>(node->shared_from_this());
}

/// Points at a node that may be removed, and reads as null from then on.
template <class T>
class NodeRef {
public:
    NodeRef() = default;
    NodeRef(T* node) : node_(node ? shared(node) : nullptr) {} // NOLINT(google-explicit-constructor)

    T* get() const {
        const auto node = node_.lock();
        return node && node->parent() ? node.get() : nullptr;
    }
    T* operator->() const { return get(); }
    operator T*() const { return get(); } // NOLINT(google-explicit-constructor)

private:
    std::weak_ptr<T> node_;
};

} // namespace kelmorath
