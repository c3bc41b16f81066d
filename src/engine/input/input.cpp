#include "engine/input/input.h"

#include "engine/scene/director.h"

#include <glm/common.hpp>

#include <algorithm>
#include <utility>

namespace kelmorath {
namespace {

void collectFrontToBack(Node& node, std::vector<Node*>& into) {
    std::vector<Node*> children = node.children();
    std::ranges::reverse(children);
    for (Node* child : children) collectFrontToBack(*child, into);
    if (!node.listeners().empty()) into.push_back(&node);
}

} // namespace

bool Input::gatesOpen() const {
    const Scene* scene = director().runningScene();
    return enabled_ && scene && !scene->isInputLocked() && !director().isFading();
}

/// Asked just before each call, since any handler may close a gate, pause a node or remove it.
bool Input::hears(const Hearer& hearer) const {
    const auto node = hearer.node.lock();
    return node && node->isRunning() && hearer.listener->enabled && !hearer.listener->frozen && gatesOpen();
}

std::vector<Input::Hearer> Input::frontToBack() {
    std::vector<Node*> nodes;
    if (Scene* scene = director().runningScene()) collectFrontToBack(*scene, nodes);
    std::ranges::stable_sort(nodes, std::greater{}, &Node::globalZ);
    std::vector<Hearer> hearers;
    for (Node* node : nodes) {
        for (Listener& listener : node->listeners()) hearers.push_back({node->weak_from_this(), &listener});
    }
    return hearers;
}

/// Brings the finger's record up to date. Null for a finger that is not delivered.
Input::Held* Input::track(TouchPhase phase, const Finger& finger) {
    const Vec2 point = glm::clamp(finger.point, Vec2(0), windowSize());
    if (phase == TouchPhase::Began) {
        // A finger named twice in one report is one touch.
        if (isHeld(finger.hostId) || director().isPaused() || (!multiTouch_ && !held_.empty())) return nullptr;
        int slot = 0;
        while (std::ranges::any_of(held_, [&](const Held& held) { return held.touch.id == slot; })) ++slot;
        return &held_.emplace_back(Held{finger.hostId, {slot, point, point}});
    }
    const auto held = std::ranges::find(held_, finger.hostId, &Held::hostId);
    if (held == held_.end()) return nullptr;
    held->touch.previous = std::exchange(held->touch.point, point);
    return &*held;
}

/// Lets the listeners claim a new touch. True if one swallowed it.
bool Input::offer(Held& held, const std::vector<Hearer>& hearers) {
    for (const Hearer& hearer : hearers) {
        if (!hears(hearer) || !hearer.listener->onTouchBegan || !hearer.listener->onTouchBegan(held.touch)) continue;
        held.claims.push_back(hearer);
        if (hearer.listener->swallows) return true;
    }
    return false;
}

/// Tells the listeners that claimed a touch of its move or end. True if one swallowed it.
bool Input::follow(const Held& held, TouchPhase phase) {
    for (const Hearer& hearer : held.claims) {
        if (!hears(hearer)) continue;
        const Listener& listener = *hearer.listener;
        const bool cancelled = phase == TouchPhase::Cancelled && listener.onTouchCancelled;
        const auto& handler = phase == TouchPhase::Moved ? listener.onTouchMoved
                              : cancelled                ? listener.onTouchCancelled
                                                         : listener.onTouchEnded;
        if (handler) handler(held.touch);
        if (listener.swallows) return true;
    }
    return false;
}

bool Input::isHeld(long hostId) const {
    return std::ranges::find(held_, hostId, &Held::hostId) != held_.end();
}

/// A host may report a finger down that it never lifted. Whoever holds its old touch hears it cancelled, so that no
/// listener is left holding a touch that will never end.
void Input::cancelStale(std::span<const Finger> fingers) {
    std::vector<Finger> stale;
    for (const Held& held : held_) {
        if (std::ranges::find(fingers, held.hostId, &Finger::hostId) != fingers.end()) {
            stale.push_back({held.hostId, held.touch.point});
        }
    }
    if (!stale.empty()) touch(TouchPhase::Cancelled, stale);
}

void Input::touch(TouchPhase phase, std::span<const Finger> fingers) {
    if (phase == TouchPhase::Began) cancelStale(fingers);
    const std::vector<Hearer> hearers = frontToBack();
    std::vector<Touch> unswallowed;
    for (const Finger& finger : fingers) {
        Held* held = track(phase, finger);
        if (!held) continue;
        const bool swallowed = phase == TouchPhase::Began ? offer(*held, hearers) : follow(*held, phase);
        if (!swallowed) unswallowed.push_back(held->touch);
        if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
            held_.erase(held_.begin() + (held - held_.data()));
        }
    }
    if (unswallowed.empty()) return;
    for (const Hearer& hearer : hearers) {
        if (hears(hearer) && hearer.listener->onTouches) hearer.listener->onTouches(phase, unswallowed);
    }
}

void Input::releaseAll() {
    std::vector<Finger> fingers;
    fingers.reserve(held_.size());
    for (const Held& held : held_) fingers.push_back({held.hostId, held.touch.point});
    touch(TouchPhase::Ended, fingers);
}

void Input::keyReleased(Key key) {
    if (director().isPaused()) return;
    for (const Hearer& hearer : frontToBack()) {
        if (hears(hearer) && hearer.listener->onKeyReleased) hearer.listener->onKeyReleased(key);
    }
}

void Input::reportTilt() {
    if (!tiltEnabled_) return;
    for (const Hearer& hearer : frontToBack()) {
        if (hears(hearer) && hearer.listener->onTilt) hearer.listener->onTilt(tilt_);
    }
}

} // namespace kelmorath
