#pragma once

#include "engine/scene/sprite.h"
#include "toolkit/scene_layer.h"

namespace kelmorath {

/// Titled thumbnails in pages of five, and a home button: the chapter map and the phase lists.
class ThumbnailScreen : public SceneLayer {
public:
    static constexpr int kPageSize = 5;

    struct Item {
        const char* title;
        Vec2 position;
    };

    // The five places of a full page.
    static constexpr Vec2 P1{241, 642}, P2{815, 628}, P3{542, 483}, P4{241, 282}, P5{859, 282};

protected:
    /// Opens on the page that holds item `shown`, counted from 0. `thumbnailFile` has a %d for an item's number.
    void build(const char* homePicture, const char* thumbnailFile, std::span<const Item> items, int shown);

    bool onTouchesBegan(const Touch& touch) override;
    /// What every handled tap begins with.
    virtual void holdInput(Seconds wait);
    virtual void pressHome();
    void leaveByHome();

    /// Writes the globals for item `index`, counted from 0.
    virtual void notePick(int index) = 0;
    /// Opens what was picked, when the thumbnail's pulse is over.
    virtual void RedirectToPlayArea() = 0;
    /// With 1, what the home button leads to when its pulse is over.
    virtual void UINevigate(int button) = 0;

    /// Its tag is the page on show, from 0.
    Sprite* pageBackground = nullptr;
    Sprite* homeButton = nullptr;

private:
    Sprite* addThumbnail(const std::string& file, const Item& item);
    int page() const { return pageBackground->tag(); }
    int lastPage() const { return (static_cast<int>(thumbnails.size()) - 1) / kPageSize; }
    bool isOnPage(std::size_t index) const { return static_cast<int>(index) / kPageSize == page(); }
    void dimPagingButtons();
    void turnPage(Sprite* button, int step);
    void ChangeLevel();
    void pick(int index);

    std::vector<Sprite*> thumbnails;
    /// Null if there is only one page.
    Sprite* nextButton = nullptr;
    Sprite* previousButton = nullptr;
};

} // namespace kelmorath
