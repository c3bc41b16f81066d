#pragma once

#include "story/story_slide.h"

namespace kelmorath::story {

/// Chapter 1, "Pregnancy Time": seven stories, the sixth in three parts.
class DadPragnent final : public StorySlide {
public:
    DadPragnent();

private:
    void finishStory() override;
    void Story6_Part2();
    void Story6_Part3();
    void replacePicture(const char* background, const Figure& figure);
};

} // namespace kelmorath::story
