#pragma once

#include "engine/scene/scene.h"
#include "engine/scene/transition.h"

namespace kelmorath {

class RenderTexture;

/// A transition under way. It keeps the old scene until it is over.
class Fade {
public:
    Fade(std::shared_ptr<Scene> from, Transition transition) : from_(std::move(from)), transition_(transition) {}

    const std::shared_ptr<Scene>& from() const { return from_; }
    void step() { elapsed_ += kStep; }
    bool over() const { return reached(elapsed_, transition_.duration); }
    void draw(Renderer& renderer, Scene& to);

private:
    void drawBlend(Renderer& renderer, Scene& to, float progress);

    std::shared_ptr<Scene> from_;
    Transition transition_;
    Seconds elapsed_ = 0;
    std::shared_ptr<RenderTexture> veil_;
};

} // namespace kelmorath
