/*
 * Shows a share of a sprite's box, and animates that share with an action that writes through
 * setPercent().
 */
#include "engine/scene/progress_bar.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace kelmorath {
namespace {

class Progress final : public TimedAction {
public:
    Progress(Seconds duration, std::optional<float> from, float to) : TimedAction(duration), given_(from), to_(to) {}

private:
    void startWithTarget(Node& target) override {
        // Without a given start, the bar's value is read when the action starts, not when it is
        // made. given_ stays as it was, so another start reads afresh.
        from_ = given_.value_or(dynamic_cast<ProgressBar&>(target).percent());
    }

    void update(Node& target, float progress) override {
        dynamic_cast<ProgressBar&>(target).setPercent(std::lerp(from_, to_, progress));
    }

    std::optional<float> given_;
    float from_ = 0;
    float to_;
};

} // namespace

void ProgressBar::setPercent(float percent) {
    percent_ = std::clamp(percent, 0.F, 100.F);
}

void ProgressBar::draw(Renderer& renderer, const Transform& transform, Tint tint) {
    // At 25 percent this is a quarter of the width or of the height. drawPart() cuts box and
    // picture alike, so nothing is squeezed.
    const float share = percent_ / 100;
    drawPart(renderer, transform, tint, {{0, 0}, fills_ == Fills::Rightward ? Vec2(share, 1) : Vec2(1, share)});
}

Action progressTo(Seconds duration, float percent) {
    return Action::of<Progress>(duration, std::nullopt, percent);
}

Action progressFromTo(Seconds duration, float from, float to) {
    return Action::of<Progress>(duration, from, to);
}

} // namespace kelmorath
