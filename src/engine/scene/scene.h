#pragma once

#include "engine/scene/node.h"

namespace kelmorath {

/// The window in design points.
Vec2 windowSize();

inline Vec2 windowCenter() {
    return windowSize() / 2.F;
}

/// A window-sized node, placed by its corner and scaled about its centre.
class Layer : public Node {
public:
    Layer() {
        setSize(windowSize());
        setAnchor({0.5, 0.5});
        setPlacedByCorner(true);
    }
};

/// The root of what the director shows.
class Scene final : public Layer {
public:
    /// The screen that it shows: the first node that was added to it, or null.
    Node* layer() const { return layer_; }
    /// The class of that layer.
    std::string name() const { return layer_ ? layer_->className() : ""; }

    /// A scene that shows a new `T`.
    template <std::derived_from<Node> T, class... Args>
    static std::shared_ptr<Scene> showing(Args&&... args) {
        auto scene = std::make_shared<Scene>();
        scene->layer_ = scene->add<T>(0, std::forward<Args>(args)...);
        return scene;
    }

    /// Whether it has asked for a scene change. It can ask for no other.
    bool isLeaving() const { return leaving_; }

    /// A lock of the scene's own, which neither the end of a fade nor the game's dispatch switch lifts.
    void setInputLocked(bool locked) { inputLocked_ = locked; }
    bool isInputLocked() const { return inputLocked_; }

private:
    friend class Director;

    NodeRef<Node> layer_;
    bool leaving_ = false;
    bool inputLocked_ = false;
};

} // namespace kelmorath
