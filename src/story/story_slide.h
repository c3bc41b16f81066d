#pragma once

#include "story/narrated_scene.h"

#include <optional>

namespace kelmorath::story {

/// The slides' `sideOffset`, for the tables to place a figure by.
inline constexpr float kSideOffset = 130;

struct Prop {
    const char* picture;
    Vec2 place;
};

/// Where the panel goes to keep clear of a story's picture.
struct PanelPose {
    Vec2 place;
    std::optional<float> scale;
};

/// What takes the place of a story's figure for the last `partTwoLead` seconds, while the narration goes on.
struct PartTwo {
    Seconds partTwoLead;
    Figure figure;
    const char* background = nullptr;
};

struct Story {
    const char* background;
    std::vector<Figure> figures;
    Narration narration;
    std::optional<Prop> prop;
    std::optional<PanelPose> panel;
    std::optional<PartTwo> partTwo;
    /// For a story that does not last as long as its typing.
    std::optional<Seconds> endsAfter;

    Seconds narrationSeconds() const { return endsAfter.value_or(narration.typingTime); }
};

/// One story of a chapter: a picture, and a text that is typed and read out. A chapter's class gives the table.
class StorySlide : public NarratedScene<StoryPanel> {
public:
    /// With 1, opens the story that the chapter's global now names.
    void UINevigate(int where);

    /// Both stand far outside the window: a story is picked in its chapter's list.
    Sprite* previousButton = nullptr;
    Sprite* nextButton = nullptr;

protected:
    struct Chapter {
        SceneId scene;
        /// The global that holds the number of the story to tell, from 1.
        int* storyNumber;
        std::span<const Story> stories;
        int overlayZ = 10;
        int backgroundZ = 0;
        int figureZ = 1;
        bool propsBehind = false;
        /// The heights of Previous and Next, from the top of the window.
        float previousY;
        float nextY;
        Vec2 panelPlace = StoryPanel::kUsualPlace;
        float fontSize = 25;
        /// How long after its end the last story starts a second pulse.
        std::optional<Seconds> lastPulseAfter;
    };

    explicit StorySlide(const Chapter& chapter) : storyNumber(*chapter.storyNumber), chapter_(chapter) {}

    void init() override;
    /// The story's time is up. One that has further parts goes on to them instead of ending.
    virtual void finishStory();
    virtual void reloadStory() { UINevigate(1); }

    /// Closes a round cover over the slide, calls `nextPart` behind it, and opens it again.
    void changePart(std::function<void()> nextPart);
    void movePanel(const PanelPose& pose);

    const int storyNumber;
    NodeRef<Sprite> storyBackground;
    /// The figure that was added last.
    NodeRef<Skeleton> storySkeleton;

private:
    void addPreviousAndNext();
    void addPicture(const Story& story);
    void StartView();
    void narrateStory();
    void startPartTwo();
    void lastStoryPulse();
    bool onTouchesBegan(const Touch& touch) override;
    void stepStory(Sprite* button, int step);
    bool isLastStory() const { return storyNumber == std::ssize(chapter_.stories); }

    Chapter chapter_;
    /// Null if the global names no story: the slide is then empty, and ends at once.
    const Story* story_ = nullptr;
};

} // namespace kelmorath::story
