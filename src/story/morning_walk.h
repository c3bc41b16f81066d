#pragma once

#include "story/dialogue.h"

namespace kelmorath::story {

/// Father and son walk on the spot before a scrolling park, speak four lines, and walk off. It takes no input.
class MorningWalk final : public Dialogue {
private:
    void init() override;
    void addBackdrop();
    void StartView();
    void walkOff();

    Layer* scrollLayer = nullptr;
    Skeleton* walker = nullptr;
};

} // namespace kelmorath::story
