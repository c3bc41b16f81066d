#pragma once

#include "story/dialogue.h"

namespace kelmorath::story {

/// Chapter 5, "Father's Day In School": the son's speech about his father, on the school's stage.
class DadCompitition final : public TappedDialogue {
private:
    void init() override;
    void addStage();
    void addCharacters();
    void RandomAnimation();

    void ConversationMethod() override;
    void interruptStep() override;
    void walkToMicrophone();
    void advanceToSpeech();
    void applaudSpeech(int claps);

    Skeleton* girl = nullptr;
    /// The girl once more, all but her hands left out: she sits behind the judges' table, and they lie on it.
    Skeleton* handCopy = nullptr;
    Skeleton* boyJudge = nullptr;
    Skeleton* anchorman = nullptr;
    Skeleton* father = nullptr;
    Skeleton* son = nullptr;
};

} // namespace kelmorath::story
