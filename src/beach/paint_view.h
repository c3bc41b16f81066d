#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/render_texture.h"
#include "engine/scene/scene.h"

#include <array>

namespace kelmorath::beach {

/// The board on which the castle's flag is painted, with its tools and their colours. It starts hidden; its scene hands
/// it the touches while it is on.
class PaintView final : public Layer {
public:
    /// Gets the photo of the flag; null if that could not be saved.
    using OnDone = std::function<void(std::shared_ptr<Texture>)>;

    explicit PaintView(OnDone onDone) : onDone_(std::move(onDone)) {}

    void slideIn();
    bool isOn() const { return paintViewOn; }
    void tap(Vec2 screenPoint);
    void stroke(const Touch& touch);

private:
    /// The tags of the tool buttons.
    enum Tool { kDone = 1, kBrush, kColourBrush, kRoller, kEraser };

    void init() override;
    void addBoard();
    void addToolButtons();
    Layer* addPalette(const char* itemPicture, float y);

    void mainbtnclick(int tag);
    void selectTool(Tool tool);
    void selectClr(int tag);
    void wipeClean();
    void finish();
    Layer* shownPalette() const;
    Sprite* buttonOf(int tool) const { return toolButtons[tool - 1]; }
    void startWritingSound();
    void SetSound_Write();

    OnDone onDone_;
    bool paintViewOn = false;
    Tool selectedTool = kBrush;
    EffectId writeSoundId = 0;
    bool writeSoundOn = false;

    /// All that the screenshot shows.
    Layer* paintLayer = nullptr;
    Sprite* paintBoard = nullptr;
    Sprite* flagMask = nullptr;
    Sprite* paintFlag = nullptr;
    RenderTexture* canvas = nullptr;
    std::array<Sprite*, kEraser> toolButtons{};

    Layer* penPalette = nullptr;
    Layer* colourPalette = nullptr;
    Layer* rollerPalette = nullptr;
    // The two brushes' dots. They are only ever stamped into the canvas.
    std::shared_ptr<Sprite> brushMarker;
    std::shared_ptr<Sprite> colourBrushMarker;
};

} // namespace kelmorath::beach
