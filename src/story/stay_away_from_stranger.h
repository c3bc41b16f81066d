#pragma once

#include "story/story_slide.h"

namespace kelmorath::story {

/// Chapter 10, "Signs Of Kelmorath": fifteen stories of what a good father teaches.
class StayawayfromStranger final : public StorySlide {
public:
    StayawayfromStranger();

    /// The boy who helps in story 11, beside his father.
    Skeleton* uiSkeleton = nullptr;

private:
    void init() override;
};

} // namespace kelmorath::story
