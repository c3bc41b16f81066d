#pragma once

#include "engine/scene/sprite.h"

namespace kelmorath {

/// A picture of which only a share is shown. It starts empty.
class ProgressBar final : public Sprite {
public:
    enum class Fills { Rightward, Upward };

    ProgressBar(const std::string& file, Fills fills) : Sprite(file), fills_(fills) {}

    float percent() const { return percent_; }
    /// Clamped to 0..100.
    void setPercent(float percent);

private:
    void draw(Renderer& renderer, const Transform& transform, Tint tint) override;

    Fills fills_;
    float percent_ = 0;
};

/// Actions for a progress bar. Neither end is clamped; only what the bar shows is.
Action progressTo(Seconds duration, float percent);
Action progressFromTo(Seconds duration, float from, float to);

} // namespace kelmorath
