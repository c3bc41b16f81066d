#pragma once

#include "engine/scene/fade.h"
#include "engine/scene/scene.h"
#include "engine/scene/transition.h"

#include <optional>

namespace kelmorath {

struct Image;

/// A scene's one right to change scenes, from `Director::claimChange`. The change is applied between steps.
class SceneChange {
public:
    /// The scenes that the asker covers go with it.
    void replace(std::shared_ptr<Scene> next, Transition transition = kNoTransition) const;
    /// The scene is frozen and deaf beneath the new one, and whole again after the pop.
    void push(std::shared_ptr<Scene> next) const;
    void pop() const;

private:
    friend class Director;
    explicit SceneChange(Scene& asker) : asker_(shared(&asker)) {}

    std::weak_ptr<Scene> asker_;
};

/// Keeps the stack of scenes, steps the running one and draws it.
class Director {
public:
    explicit Director(Vec2 windowPixels) : windowPixels_(windowPixels), designSize_(windowPixels) {}

    // ---- The window

    Vec2 windowPixels() const { return windowPixels_; }
    void setWindowPixels(Vec2 pixels) { windowPixels_ = pixels; }
    /// The area that is stretched over the whole window, each axis by its own ratio.
    Vec2 designSize() const { return designSize_; }
    void setDesignSize(Vec2 size) { designSize_ = size; }
    /// From a pixel of the window, counted from its top left corner.
    Vec2 toDesignPoint(Vec2 pixel) const;

    // ---- Scenes

    /// During a fade, the arriving one.
    Scene* runningScene() const { return stack_.empty() ? nullptr : stack_.back().get(); }
    std::size_t stackDepth() const { return stack_.size(); }
    bool isFading() const { return fade_.has_value(); }

    /// The first change wins: nothing if the scene has claimed one before. Claim first and build the next scene
    /// afterwards, since building has side effects.
    std::optional<SceneChange> claimChange(Scene& asker);
    /// Starts the first scene or, from outside the game, puts one in the place of the running scene and of those it
    /// covers at once.
    void runScene(std::shared_ptr<Scene> scene);
    /// Lets go of every scene.
    void end();

    /// Called at every push, replace and pop. `leaving` is null for the first scene.
    std::function<void(Scene* leaving, Scene& arriving)> onSceneChange;

    // ---- Time and drawing

    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    std::uint64_t steps() const { return steps_; }

    void step();
    void draw();
    /// Draws a frame and reads it back.
    Image snapshot();

    void keepUntilStepEnds(std::shared_ptr<Node> node) { departed_.push_back(std::move(node)); }

private:
    friend class SceneChange;

    struct Change {
        enum class Kind { Replace, Push, Pop };

        Kind kind;
        std::shared_ptr<Scene> next;
        Transition transition;
    };

    void request(const std::weak_ptr<Scene>& asker, Change change);
    void applyChange();
    void retire(std::shared_ptr<Scene> scene);
    void endFade();
    void stepNodes();
    void beginFrame();

    Vec2 windowPixels_;
    Vec2 designSize_;
    std::vector<std::shared_ptr<Scene>> stack_;
    std::optional<Change> pending_;
    std::optional<Fade> fade_;
    std::vector<std::shared_ptr<Node>> departed_;
    std::vector<Node*> stepping_;
    std::uint64_t steps_ = 0;
    bool paused_ = false;
};

Director& director();

} // namespace kelmorath
