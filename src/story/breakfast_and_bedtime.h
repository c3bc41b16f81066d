#pragma once

#include "story/dialogue.h"

namespace kelmorath::story {

/// A tapped dialogue whose father and son are one skeleton.
class FatherAndSonTalk : public TappedDialogue {
public:
    struct Turn {
        DialogueLine line;
        Gesture talking;
    };

protected:
    explicit FatherAndSonTalk(std::span<const Turn> turns) : turns_(turns) {}

    /// Builds the room, and returns the two in it.
    virtual Skeleton* addRoom() = 0;

private:
    void init() override;
    void ConversationMethod() override;

    std::span<const Turn> turns_;
    Skeleton* fatherAndSon_ = nullptr;
};

class BreakFast final : public FatherAndSonTalk {
public:
    BreakFast();

private:
    Skeleton* addRoom() override;
};

/// The bedtime story.
class BookReadingView final : public FatherAndSonTalk {
public:
    BookReadingView();

private:
    Skeleton* addRoom() override;
};

} // namespace kelmorath::story
