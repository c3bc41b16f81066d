/*
 * Moves a stack of scenes forward, the last of which is the running one. A scene's request for a
 * change waits in `pending_`, and `step` applies it before or after the nodes are stepped, not
 * while it walks them. Scenes that go are stopped and put in `departed_`, which holds them while
 * the step may still have plain pointers to their nodes.
 */
#include "engine/scene/director.h"

#include "engine/files/image.h"
#include "engine/host.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"

#include <utility>

namespace kelmorath {

Vec2 windowSize() {
    return director().designSize();
}

void SceneChange::replace(std::shared_ptr<Scene> next, Transition transition) const {
    director().request(asker_, {Director::Change::Kind::Replace, std::move(next), transition});
}

void SceneChange::push(std::shared_ptr<Scene> next) const {
    director().request(asker_, {Director::Change::Kind::Push, std::move(next)});
}

void SceneChange::pop() const {
    director().request(asker_, {Director::Change::Kind::Pop});
}

Vec2 Director::toDesignPoint(Vec2 pixel) const {
    // Pixels count down from the top, design points up from the bottom. With a window of 800x600
    // and a design size of 400x300, pixel (200, 150) is flipped to (200, 450) and scaled to (100,
    // 225).
    return Vec2(pixel.x, windowPixels_.y - pixel.y) * designSize_ / windowPixels_;
}

std::optional<SceneChange> Director::claimChange(Scene& asker) {
    // A scene that is not running is turned away before `leaving_` is set, so it can still claim
    // once it runs.
    if (&asker != runningScene() || std::exchange(asker.leaving_, true)) return std::nullopt;
    return SceneChange(asker);
}

void Director::request(const std::weak_ptr<Scene>& asker, Change change) {
    if (!pending_ && !stack_.empty() && asker.lock() == stack_.back()) pending_ = std::move(change);
}

void Director::runScene(std::shared_ptr<Scene> scene) {
    // A replace takes the top scene off, which an empty stack does not have, so the first scene is
    // pushed.
    pending_ = Change{stack_.empty() ? Change::Kind::Push : Change::Kind::Replace, std::move(scene)};
    applyChange();
}

void Director::end() {
    if (fade_) retire(fade_->from());
    if (!stack_.empty()) retire(stack_.back());
    fade_.reset();
    pending_.reset();
    stack_.clear();
    departed_.clear();
}

void Director::retire(std::shared_ptr<Scene> scene) {
    scene->setRunning(false);
    keepUntilStepEnds(std::move(scene));
}

void Director::endFade() {
    retire(fade_->from());
    fade_.reset();
    input().setEnabled(true);
}

void Director::applyChange() {
    if (!pending_) return;
    const Change change = std::move(*pending_);
    pending_.reset();
    if (fade_) endFade();

    const std::shared_ptr<Scene> leaving = stack_.empty() ? nullptr : stack_.back();
    if (change.kind != Change::Kind::Push) stack_.pop_back();
    // No pop can reach what a replaced scene covered any more.
    if (change.kind == Change::Kind::Replace) {
        for (auto& buried : stack_) retire(std::move(buried));
        stack_.clear();
    }
    if (change.next) stack_.push_back(change.next);
    if (leaving && change.transition.duration > 0) {
        // The old scene is not retired yet: it is stepped and drawn until `endFade`.
        fade_.emplace(leaving, change.transition);
    } else if (leaving) {
        retire(leaving);
    }

    Scene* arriving = runningScene();
    if (!arriving) return;
    arriving->leaving_ = false;
    if (onSceneChange) onSceneChange(leaving.get(), *arriving);
    host().notice({.kind = Notice::Kind::Scene, .name = arriving->name()});
    arriving->setRunning(true);
}

void Director::step() {
    if (paused_) return;
    applyChange();
    input().reportTilt();
    ++steps_;
    stepNodes();
    if (fade_) {
        fade_->step();
        if (fade_->over()) endFade();
    }
    applyChange();
    // `departed_` is already empty when the old nodes are destroyed, so a destructor may hand over
    // further nodes.
    std::exchange(departed_, {});
}

void Director::stepNodes() {
    // The nodes are collected first because callbacks may change the tree. Each pass finishes
    // before the next, so schedules see what this step's actions did.
    stepping_.clear();
    if (fade_) fade_->from()->collect(stepping_);
    if (Scene* scene = runningScene()) scene->collect(stepping_);

    for (Node* node : stepping_) node->actions_.step();
    for (Node* node : stepping_) {
        if (node->running_ && !node->paused_) node->animate();
    }
    for (Node* node : stepping_) node->schedules_.step(*node);
}

void Director::beginFrame() {
    renderer().begin({.pixels = windowPixels_, .area = designSize_});
    renderer().clear(kBlack);
    if (Scene* scene = runningScene()) fade_ ? fade_->draw(renderer(), *scene) : scene->render(renderer());
}

void Director::draw() {
    beginFrame();
    renderer().end();
}

Image Director::snapshot() {
    beginFrame();
    Image image = renderer().read({0, 0}, windowPixels_);
    renderer().end();
    return image;
}

} // namespace kelmorath
