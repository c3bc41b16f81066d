/*
 * Shows the tool picker and reports the choice through two shared flags. init makes all fifteen
 * thumbs in the parked position, then Random_Position, called once afterwards, brings nine of them
 * in. A tap on the right one parks the panel and sets Main_Tool_Done, which the repair scene
 * polls; a wrong one only plays a sound.
 */
#include "helper/repairs/tool_panel.h"

#include "toolkit/helpers.h"

namespace kelmorath::helper {
namespace {

constexpr Vec2 slotPositions[] = {
    {330, 567}, {511, 567}, {695, 567}, //
    {324, 391}, {513, 391}, {689, 391}, //
    {329, 207}, {516, 207}, {691, 207},
};

/// The tool in each slot, for each right tool. The right one starts in the centre.
constexpr auto arr = [] {
    // Added to the right tool's number, modulo 15. For tool 5 the slots hold 8, 11, 14, 2, 5, 7,
    // 9, 12 and 0. The offsets all differ and are below 15, so no tool shows twice.
    constexpr int kAhead[] = {3, 6, 9, 12, 0, 2, 4, 7, 10};
    std::array<std::array<int, Tool_Panel::kSlotCount>, Tool_Panel::kToolCount> rows{};
    for (int tool = 0; tool < Tool_Panel::kToolCount; ++tool) {
        for (int slot = 0; slot < Tool_Panel::kSlotCount; ++slot) {
            rows[tool][slot] = (tool + kAhead[slot]) % Tool_Panel::kToolCount;
        }
    }
    return rows;
}();

/// Goes round the slots until a draw matches the tool in one. The first slot gets only one try.
int drawShownTool(int rightTool) {
    int slot = 0;
    while (randomBelow(Tool_Panel::kToolCount) != arr[rightTool][slot]) slot = slot % (Tool_Panel::kSlotCount - 1) + 1;
    return arr[rightTool][slot];
}

} // namespace

void Tool_Panel::init() {
    isOpenMore = 1;
    addButton("PopUp_Bg.png", windowCenter(), Popup_action)->children().front()->setOpacity(200);
    addButton("tool_Panal.png", windowCenter(), Popup_action);
    addButton("tool_Close Button.png", {804, 664}, [this](MenuItem&) { Popup_Close2(); });
    for (int tool = 0; tool < kToolCount; ++tool) {
        toolThumbMenus[tool] = addButton(getFormatedString("tool_normal_%d.png", tool + 1), kParked,
                                         [this](MenuItem& thumb) { Tool_Thumb_Action(thumb); });
        toolThumbs[tool] = toolThumbMenus[tool]->children().front();
        // The tag is what Tool_Thumb_Action compares. It counts from 0, the picture names from 1.
        toolThumbs[tool]->setTag(tool);
    }
    hintLayer = add<HintAnimation>(100);
    audio().playEffect("toolbox open.mp3");
    input().setEnabled(true);
}

Menu* Tool_Panel::addButton(const std::string& picture, Vec2 position, MenuItem::Callback callback) {
    return createButton(this, picture, picture, std::move(callback), position, 0);
}

void Tool_Panel::Random_Position(int rightTool) {
    toolIndex = rightTool;
    toolThumbs[toolIndex]->run(
        repeatForever(delay(4.0), rotateTo(0.2, 10), rotateTo(0.2, 0), rotateTo(0.2, -10), rotateTo(0.2, 0)));
    for (int slot = 0; slot < kSlotCount; ++slot)
        toolThumbMenus[arr[toolIndex][slot]]->setPosition(slotPositions[slot]);

    Menu* right = toolThumbMenus[toolIndex];
    // The draw may give the right tool itself, and then the swap leaves it in the centre.
    // Otherwise, with tool 5 right and 12 drawn, 12 goes to {513, 391} and 5 to {516, 207}.
    Menu* other = toolThumbMenus[drawShownTool(toolIndex)];
    const Vec2 place = other->position();
    other->setPosition(right->position());
    right->setPosition(place);
    hintLayer->BlinkHint(place + Vec2(20, 0), kEndlessly);
}

void Tool_Panel::Tool_Thumb_Action(const MenuItem& sender) {
    if (sender.tag() != toolIndex) {
        audio().playEffect("WRONG TAP.mp3");
        return;
    }
    close();
    Main_Tool_Done = true;
    audio().playEffect("tool selection.mp3");
    hintLayer->HideHint();
}

void Tool_Panel::Popup_Close2() {
    TapSound();
    close();
}

// Clearing isOpenMore lets a kit tap open another picker if the right tool was not chosen.
void Tool_Panel::close() {
    setPosition(kParked);
    isOpenMore = 0;
}

} // namespace kelmorath::helper
