#pragma once

#include "story/story_slide.h"

namespace kelmorath::story {

/// Chapter 9, "Mom Is Not At Home": five stories, each after an introduction, the last in two parts.
class Momisnotthere final : public StorySlide {
public:
    Momisnotthere();

private:
    void finishStory() override;
    void reloadStory() override;
    void Story5_Part2();
};

} // namespace kelmorath::story
