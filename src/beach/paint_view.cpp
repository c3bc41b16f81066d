/*
 * Colours a flag with two brushes or a roller, and hands a photo of it to the callback. The
 * brushes stamp dots into a canvas that lies between the flag and a board with a flag-shaped hole,
 * while the roller tints the flag sprite itself. The selected tool decides which palette shows and
 * what a touch does. slideIn() turns the view on, tap() and stroke() serve it, and the done button
 * turns it off again.
 */
#include "beach/paint_view.h"

#include "beach/flag_photo.h"
#include "beach/stroke.h"
#include "toolkit/helpers.h"
#include "toolkit/mask_node.h"

namespace kelmorath::beach {
namespace {

struct Paint {
    Color brushed;
    // Falls back on the brushed colour. Only the fifth paint names its own: tag 5 brushes {209,
    // 235, 0} but rolls {246, 200, 0}.
    Color rolled = brushed;
};
constexpr Paint kPaints[] = {
    {{106, 236, 240}}, {{223, 54, 221}}, {{64, 32, 248}}, {{106, 233, 138}}, {{209, 235, 0}, {246, 200, 0}},
    {{223, 94, 24}},
};

// In the order of the Tool enum, since addToolButtons() gives the picture at index 0 the tag 1,
// which is kDone.
constexpr const char* kToolPictures[] = {"Ph04_Yess.png", "Ph04_brush.png", "Ph04_Colour-brush.png",
                                         "Ph04_Paint-roller.png", "Ph04_None.png"};

constexpr Vec2 kFlagPlace{562, 472};
constexpr int kCanvasTag = 1;
// Origin and size: x runs from 350 to 765 and y from 200 to 590.
constexpr Rect kStrokeArea{{350, 200}, {415, 390}};
/// Where the colour brush can be heard.
constexpr Rect kWritingArea{{388, 357}, {285, 200}};

// Where boxes overlap, the earlier node wins; a miss gives null.
template <class Nodes>
Node* firstAt(const Nodes& nodes, Vec2 point) {
    for (Node* node : nodes) {
        if (node->boundingBox().contains(point)) return node;
    }
    return nullptr;
}

std::shared_ptr<Sprite> makeMarker(const char* picture) {
    auto marker = makeNode<Sprite>(picture);
    marker->setPosition(kParked);
    marker->setColor(kPaints[0].brushed);
    return marker;
}

} // namespace

void PaintView::init() {
    paintLayer = add<Layer>();
    addBoard();
    addToolButtons();
    brushMarker = makeMarker("Ph04_Small-dot.png");
    colourBrushMarker = makeMarker("Ph04_Thick-dot.png");
    // Palettes are children of the view and not of paintLayer, so the photo leaves them out.
    penPalette = addPalette("Ph04_Pen_%d.png", 317);
    colourPalette = addPalette("Ph04_Color_%d.png", 323);
    rollerPalette = addPalette("Ph04_Roler_0%d.png", 315);
    setVisible(false);
}

void PaintView::addBoard() {
    createSprite(paintLayer, "Complete_PopupBg_black.png", windowCenter())->setOpacity(150);
    paintBoard = createSprite(paintLayer, "Ph04_Board.png", windowCenter());
    createSprite(paintLayer, "Ph04_Close.png", {793, 610}, 5)->setScale(0);
    // Gives the outline for the board's hole and for the photo; its twin takes the roller's
    // colour.
    flagMask = createSprite(paintLayer, "Ph04_Flag.png", kFlagPlace);
    paintFlag = createSprite(paintLayer, "Ph04_Flag.png", kFlagPlace, 1);
    canvas = paintLayer->add<RenderTexture>(2, windowSize());
    canvas->setPosition(windowCenter());
    canvas->setTag(kCanvasTag);

    // A second board with a hole for the flag lies over the canvas, so no stroke can go over the edge.
    const auto boardMask = MaskNode::createMaskForObject(paintBoard, flagMask);
    paintLayer->addChild(boardMask, 3);
    boardMask->mask();
    createSprite(paintLayer, "Ph04_Paint_Panel.png", {516, 316}, 5);
}

void PaintView::addToolButtons() {
    for (int index = 0; index < std::ssize(toolButtons); ++index) {
        toolButtons[index] = createSprite(paintLayer, kToolPictures[index], {314 + 100 * index, 223}, 5);
        toolButtons[index]->setTag(index + 1);
    }
}

Layer* PaintView::addPalette(const char* itemPicture, float y) {
    auto* palette = add<Layer>();
    palette->setVisible(false);
    // The tag chooses both the picture and the paint: tag 6 stands at x = 714 and means
    // kPaints[5].
    for (int tag = 1; tag <= std::ssize(kPaints); ++tag) {
        createSprite(palette, getFormatedString(itemPicture, tag), {314 + 80 * (tag - 1), y})->setTag(tag);
    }
    return palette;
}

void PaintView::slideIn() {
    paintViewOn = true;
    setVisible(true);
    setPosition({0, 2000});
    run(moveTo(0.2, {0, 0}));
    shownPalette()->setVisible(true);
    buttonOf(selectedTool)->run(repeatForever(pulse(0.1, 0.9)));
}

// ---- Tools and colours

void PaintView::tap(Vec2 screenPoint) {
    const Vec2 point = fromScreen(screenPoint);
    if (const Node* button = firstAt(toolButtons, point)) {
        TapButtonSound();
        mainbtnclick(button->tag());
    }
    // Looked up only now, as a button just tapped may have changed the tool.
    if (Node* item = firstAt(shownPalette()->children(), point)) {
        TapButtonSound();
        item->run(pulse(0.1, 0.8));
        selectClr(item->tag());
    }
}

void PaintView::mainbtnclick(int tag) {
    brushMarker->setPosition(kParked);
    colourBrushMarker->setPosition(kParked);
    // A button caught mid-pulse would stay shrunk.
    for (Sprite* button : toolButtons) {
        button->stopActions();
        button->setScale(1);
    }

    // The eraser leaves selectedTool as it is, so painting goes on with the same tool after a
    // wipe.
    switch (tag) {
    case kDone: return finish();
    case kEraser: return wipeClean();
    default: return selectTool(static_cast<Tool>(tag));
    }
}

void PaintView::selectTool(Tool tool) {
    buttonOf(tool)->run(repeatForever(pulse(0.1, 0.9)));
    audio().playEffect("paint object tap.mp3");
    // Hidden before selectedTool changes, because shownPalette() goes by that field.
    shownPalette()->setVisible(false);
    selectedTool = tool;
    shownPalette()->setVisible(true);
}

Layer* PaintView::shownPalette() const {
    switch (selectedTool) {
    case kColourBrush: return colourPalette;
    case kRoller: return rollerPalette;
    default: return penPalette;
    }
}

void PaintView::selectClr(int tag) {
    const Paint& paint = kPaints[tag - 1];
    audio().playEffect("color tap.mp3");
    brushMarker->setColor(paint.brushed);
    colourBrushMarker->setColor(paint.brushed);
    // The roller needs no stroke: picking its colour tints the whole flag at once.
    if (selectedTool == kRoller) paintFlag->setColor(paint.rolled);
}

void PaintView::wipeClean() {
    buttonOf(kEraser)->run(pulse(0.1, 0.9));
    audio().playEffect("color eraser tap.mp3");
    canvas->clear();
    paintFlag->setColor(kWhite);
}

void PaintView::finish() {
    buttonOf(kDone)->run(pulse(0.1, 0.9));
    audio().playEffect("right button tap.mp3");
    auto photo = photographFlag(*paintLayer, *flagMask);
    setVisible(false);
    // Cleared before the callback, which therefore finds isOn() false.
    paintViewOn = false;
    onDone_(std::move(photo));
}

// ---- Strokes

void PaintView::stroke(const Touch& touch) {
    const Vec2 point = fromScreen(touch.point);
    if (selectedTool == kRoller || !paintBoard->boundingBox().contains(point)) return;

    Sprite& marker = selectedTool == kBrush ? *brushMarker : *colourBrushMarker;
    const RenderTexture::Painting painting(*canvas);
    // Stamps run back from the finger: a move from (400, 300) to (410, 300) gives x = 410 down to
    // 401, and the first dot outside the area ends the loop.
    for (const Vec2 dot : stampsOfMove(point, fromScreen(touch.previous))) {
        if (!kStrokeArea.contains(dot)) break;
        marker.setPosition(dot);
        canvas->paint(marker);
    }
    if (selectedTool == kColourBrush && kWritingArea.intersects(marker.boundingBox())) startWritingSound();
}

// The flag keeps a drag from starting the sound at each move. SetSound_Write() clears it after
// 0.57 seconds, and a drag still going on then starts the sound anew.
void PaintView::startWritingSound() {
    if (writeSoundOn) return;
    writeSoundOn = true;
    writeSoundId = audio().playEffect("writing.mp3");
    scheduleOnce(&PaintView::SetSound_Write, 0.57);
}

void PaintView::SetSound_Write() {
    writeSoundOn = false;
    audio().stopEffect(writeSoundId);
}

} // namespace kelmorath::beach
