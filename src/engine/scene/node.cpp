/*
 * Implements the tree that scenes are built from. A parent owns its children in a list sorted by
 * z, which `insert` and `extract` maintain, and children point back with a plain pointer. Whether
 * a node runs is passed down from its parent, and a removed node is handed to the `Director` to
 * outlive the current step. To draw, the tree is flattened into a list of nodes with their final
 * transforms and tints.
 */
#include "engine/scene/node.h"

#include "engine/action/actions.h"
#include "engine/scene/director.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace kelmorath {
namespace {

int liveNodes = 0;
constexpr const char* kUpdateKey = "update";

} // namespace

struct Node::Drawing {
    Node* node;
    Transform transform;
    Tint tint;
};

Node::Node() {
    ++liveNodes;
}

Node::~Node() {
    --liveNodes;
    // A child that someone else still shares outlives its parent and must not point at it.
    for (const auto& child : children_) child->parent_ = nullptr;
}

int Node::liveCount() {
    return liveNodes;
}

std::string Node::className() const {
    const std::unique_ptr<char, void (*)(void*)> full(
        abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = full.get();
    // The search runs backwards from the first `<`, so colons in template arguments do not count:
    // `a::Box<b::Red>` gives `Box<b::Red>`.
    return name.substr(name.rfind(':', name.find('<')) + 1);
}

// ---- The tree

void Node::insert(std::shared_ptr<Node> child) {
    // The upper bound lies behind all equals: a child of z 0 goes to index 2 among 0, 0, 5.
    const auto behind = std::ranges::upper_bound(children_, child->z_, {}, &Node::z_);
    children_.insert(behind, std::move(child));
}

std::shared_ptr<Node> Node::extract(const Node& child) {
    // The node must be a child of this one, since the result is used unchecked.
    const auto found = std::ranges::find(children_, &child, &std::shared_ptr<Node>::get);
    auto owned = std::move(*found);
    children_.erase(found);
    return owned;
}

void Node::addChild(std::shared_ptr<Node> child, int z) {
    Node& added = *child;
    added.removeFromParent();
    added.parent_ = this;
    added.z_ = z;
    insert(std::move(child));
    added.setRunning(running_);
}

void Node::removeFromParent() {
    if (!parent_) return;
    // The director takes over the parent's share before `setRunning`, so the node stays alive
    // through its own `onExit`, where `parent` is already null.
    director().keepUntilStepEnds(std::exchange(parent_, nullptr)->extract(*this));
    setRunning(false);
}

void Node::removeChildByTag(int tag) {
    if (Node* child = childByTag(tag)) child->removeFromParent();
}

void Node::removeAllChildren() {
    for (Node* child : children()) child->removeFromParent();
}

Scene* Node::scene() {
    return parent_ ? parent_->scene() : dynamic_cast<Scene*>(this);
}

std::vector<Node*> Node::children() const {
    std::vector<Node*> copy(children_.size());
    std::ranges::transform(children_, copy.begin(), &std::shared_ptr<Node>::get);
    return copy;
}

Node* Node::childByTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    return found == children_.end() ? nullptr : found->get();
}

void Node::setZ(int z) {
    z_ = z;
    if (parent_) parent_->insert(parent_->extract(*this));
}

void Node::setRunning(bool running) {
    // Without a change nothing happens, so `onExit` runs once for each stop, the children's before
    // the parent's.
    if (std::exchange(running_, running) == running) return;
    for (Node* child : children()) child->setRunning(running);
    if (!running) onExit();
}

void Node::collect(std::vector<Node*>& into) {
    into.push_back(this);
    for (const auto& child : children_) child->collect(into);
}

// ---- Place and look

Transform Node::toParent() const {
    const Vec2 pivot = anchor_ * size_;
    Transform transform = placement(placedByCorner_ ? position_ + pivot : position_, -rotation_, scale_);
    if (skewX_ != 0) transform[1] += transform[0] * std::tan(glm::radians(skewX_));
    // Set after the skew, so that the pivot stays in place whatever the rotation, scale and lean.
    // A node of 100x50 with anchor (0.5, 0.5) at (200, 100) has its lower left corner at (150,
    // 75), or at (200, 100) if placed by corner.
    transform[2] = {transformed(transform, -pivot), 1};
    return transform;
}

Transform Node::toScreen() const {
    return parent_ ? parent_->toScreen() * toParent() : toParent();
}

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

void Node::setOpacity(int opacity) {
    // Clamped before the cast, which would wrap 300 to 44.
    color_.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
}

void Node::collect(std::vector<Drawing>& into, const Transform& base, Tint inherited) {
    if (!visible_) return;
    const Drawing own{this, base * toParent(), inherited * toTint(color_)};
    // A node that does not cascade also cuts its children off from the tint of its ancestors.
    const Tint passedOn = cascading_ ? own.tint : Tint(1);
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->collect(into, own.transform, passedOn);
    into.push_back(own);
    for (; child != children_.end(); ++child) (*child)->collect(into, own.transform, passedOn);
}

void Node::render(Renderer& renderer, const Transform& base) {
    std::vector<Drawing> drawings;
    collect(drawings, base, Tint(1));
    const auto globalZOf = [](const Drawing& drawing) { return drawing.node->globalZ_; };
    // The sort must be stable, so that nodes of equal global z keep the order of the tree.
    if (!std::ranges::is_sorted(drawings, {}, globalZOf)) std::ranges::stable_sort(drawings, {}, globalZOf);
    for (const Drawing& drawing : drawings) drawing.node->draw(renderer, drawing.transform, drawing.tint);
}

// ---- Time

void Node::after(Seconds wait, std::function<void()> callback) {
    run(sequence(delay(wait), call(std::move(callback))));
}

void Node::scheduleOnce(const std::string& name, Seconds wait, std::function<void()> callback) {
    schedules_.once(name, wait, std::move(callback));
}

void Node::schedule(const std::string& name, Seconds interval, std::function<void()> callback) {
    schedules_.every(name, interval, std::move(callback));
}

void Node::scheduleUpdate() {
    schedule(kUpdateKey, 0, [this] { update(static_cast<float>(kStep)); });
}

void Node::unscheduleUpdate() {
    unschedule(kUpdateKey);
}

void Node::setPaused(bool paused) {
    // Read before `paused_` is overwritten, so `onResume` follows only a real pause.
    const bool resumes = paused_ && !paused;
    paused_ = paused;
    actions_.setFrozen(paused);
    schedules_.setFrozen(paused);
    for (Listener& listener : listeners_) listener.frozen = paused;
    if (paused) onPause();
    if (resumes) onResume();
}

} // namespace kelmorath
