/*
 * Runs a coffee-making game in which four tools are used in a fixed order, and the opacity of the
 * panel pictures records whose turn it is. init builds the scene with the milk opened, and a touch
 * picks the opened tool, drags it and then pours, stirs or flies it back. A pour ends in
 * openStepAfter, which dims the used tool and opens the next, so a pour cannot be repeated. After
 * the sugar the blender takes the place of the other three, and stirring shifts opacities in the
 * bowl until finishBowl ends it.
 */
#include "story/coffee_making.h"

#include "navigation/overlays.h"
#include "toolkit/speech_panel.h"

namespace kelmorath::story {
namespace {

struct ToolLook {
    const char* onPanel;
    /// What stays on the panel while the tool is out. Null: nothing.
    const char* holder;
    const char* moving;
    Vec2 panelPlace;
    // The point of the moving picture that lies under the finger, as a fraction of its size,
    // because dragging sets the picture's position to the touch point.
    Vec2 anchor;
    float rotation = 0;
};

// By `Tool`.
constexpr ToolLook kTools[] = {
    {"CM1_PanelTool_Milk.png", nullptr, "CM1_MovetoolMilk.png", {83, 748}, {0.5, 0.1}},
    {"CM1_PanelTool_Coffe.png", "CM1_PanelTool_Coffe1.png", "CM1_MovetoolSpoonCoffe.png", {86, 500}, {0.8, 0.9}, 30},
    {"CM1_PanelTool_Sugar.png", "CM1_PanelTool_Sugar1.png", "CM1_spoonSugar.png", {86, 290}, {0.65, 0.9}, 30},
    {"CM1_PanelTool_4.png", nullptr, "CM1_USeblander.png", {79, 514}, {0.5, 0.9}},
};

struct Pouring {
    Vec2 place;
    // Relative to the tool's resting rotation and undone by the opposite turn: a spoon goes from
    // 30 to 10 and back to 30.
    float tilt;
    Seconds duration;
    const char* sound;
    // Its wait counts from the end of the pour. For coffee that makes 0.4 + 1.0 + 0.5, so the line
    // comes 1.9 seconds after pour was called.
    Cue nextLine;
};

// By `Tool`, without the blender.
constexpr Pouring kPourings[] = {
    {{658, 616}, -40, 1.5, "milk pour.mp3", {"Some coffee.mp3", 0.5}},
    {{646, 890}, -20, 1.0, "coffee pour.mp3", {"Add some sugar to taste.mp3", 0.5}},
    {{646, 890}, -20, 1.0, "sugar pour.mp3", {"Stir it well.mp3", 1.0}},
};

constexpr Vec2 kPourPoint{620, 673};
constexpr Rect kBowl{{352, 429}, {296, 308}};
constexpr Seconds kToolFlight = 0.35;

// Opacities.
constexpr int kOpen = 255;
constexpr int kDimmed = 150;
// Fully faded in at 255, the mixture needs 252 steps of 1 to come down to this, by when the coffee
// under it has risen from 0 to 252.
constexpr int kStirredIn = 3;

} // namespace

// ---- Building

void CoffeMakingView1::init() {
    hidePromotion();
    setScaleY(0.8);
    addOverlay();
    particles = add<ParticleSetup>(100);
    ringHint = add<HintAnimation>(10);
    ringHint->roundIndicator->setColor(kYellow);
    handHint = add<HintAnimation>(50);
    createBackground(this, "CM1_BG.png");
    reminderHolder = add<Sprite>(100);
    reminderHolder->setPosition({60, windowSize().y - 60 + 3 * I5_Width});
    Create_PlayArea();

    scheduleOnce(&CoffeMakingView1::Start_Vocal, 1.0);
    hintAt(Milk, 0.5, 1);
    reminderHolder->after(30, [this] { startIdleVocal(reminderHolder); });
}

/// The overlay and its exit popup are laid out for a layer that is squeezed across, and this one is squeezed upright.
void CoffeMakingView1::addOverlay() {
    auto* overlay = add<SettingPanel>(100);
    // The layer's height is already scaled by 0.8, so 0.8 by 1.25 here comes out at 0.8 across and
    // 1.25 * 0.8 = 1 upright. init therefore has to set the layer's scale first.
    overlay->setScale(scale().y, 1 / scale().y);
    // The usual corner is the milk's.
    overlay->homeButton->setX(windowSize().x - homeButtonPlace().x);
}

void CoffeMakingView1::Create_PlayArea() {
    createSprite(this, "CM1_panel.png", {95, 501}, 2);
    for (const Tool tool : {Milk, Coffee, Sugar, Blender}) addTool(tool);
    panelTools[Milk]->setOpacity(kOpen);
    shadows[Milk]->setOpacity(kOpen);
    shadows[Sugar]->setY(25);
    panelTools[Blender]->setScale(0);
    fillTools();
    addBowl();
}

void CoffeMakingView1::addTool(Tool tool) {
    const ToolLook& look = kTools[tool];
    panelTools[tool] = createSprite(this, look.onPanel, look.panelPlace, 2);
    panelTools[tool]->setOpacity(kDimmed);
    movingTools[tool] = createSprite(this, look.moving, kParked, 20);
    movingTools[tool]->setAnchor(look.anchor);
    movingTools[tool]->setRotation(look.rotation);
    // The blender's index equals the size of shadows, so going on would write past the end of the
    // array.
    if (tool == Blender) return;
    shadows[tool] = createSprite(panelTools[tool], "CM1_shadow.png", {panelTools[tool]->width() / 2, 15}, -1);
    shadows[tool]->setOpacity(kDimmed);
}

void CoffeMakingView1::fillTools() {
    const auto heap = [this](Tool spoon, const char* picture, Vec2 fromCenter) {
        return createSprite(movingTools[spoon], picture, movingTools[spoon]->size() / 2.F + fromCenter);
    };
    coffeeInSpoon = heap(Coffee, "CM1_MovetoolSpoonCoffe1.png", {-15, -25});
    coffeeInSpoon->setScale(0.9);
    sugarInSpoon = heap(Sugar, "CM1_spoonSugar1.png", {-40, -112});

    const auto addStream = [this](Tool tool, const char* plist, Vec2 place, float rotation, float scale) {
        streams[tool] = AddParticle(movingTools[tool], plist, place, true, false, 0);
        streams[tool]->setRotation(rotation);
        streams[tool]->setScale(scale);
    };
    addStream(Milk, "JuicePar.plist", {44, 158}, 40, 1);
    addStream(Coffee, "saultParti.plist", {42, 17}, -25, 0.5);
    addStream(Sugar, "saultParti1.plist", {42, 17}, -25, 0.5);
}

void CoffeMakingView1::addBowl() {
    createSprite(this, "CM1_bowl.png", {471, 553});
    coffeeInBowl = createSprite(this, "CM1_cofeeinbowl.png", {487, 561});
    // The milk and the mixture are its children and have to show while it is at 0, which works
    // only because a parent's opacity is not passed on to them.
    coffeeInBowl->setOpacity(0);
    milkInBowl = createSprite(coffeeInBowl, "CM1_milkinBowl.png", coffeeInBowl->size() / 2.F);
    milkInBowl->setScale(0);
    mixture = createSprite(coffeeInBowl, "CM1_BladerMixureAni_1.png", coffeeInBowl->size() / 2.F);
    mixture->setOpacity(0);
    blenderMachine = createSprite(this, "CM2_Machineoff2.png", kParked, -560);
    blenderMachine->setScale(0.2);
}

void CoffeMakingView1::Start_Vocal() {
    speak("Pour some milk into the bowl.mp3");
}

void CoffeMakingView1::hintAt(Tool tool, Seconds wait, Seconds duration) {
    handHint->OneWayHintAnimation(wait, kTools[tool].panelPlace - Vec2(50, 0), {508, 607}, kEndlessly, duration);
}

// ---- Dragging

bool CoffeMakingView1::onTouchesBegan(const Touch& /*touch*/) {
    // The idle reminder and its first delay of 30 seconds run on this node, so a touch cancels
    // them, and onTouchesEnded starts the reminder anew.
    reminderHolder->stopActions();
    for (const Tool tool : {Milk, Coffee, Sugar, Blender}) {
        const Sprite* onPanel = panelTools[tool];
        if (onPanel->isVisible() && onPanel->opacity() == kOpen && isHit(onPanel)) {
            pick(tool);
            break;
        }
    }
    return true;
}

void CoffeMakingView1::onTouchesMoved(const Touch& /*touch*/) {
    if (!isDragging) return;
    movingTools[pickedTool]->setPosition(touchPoint);
    if (pickedTool == Blender) {
        moveBlender();
    } else if (movingTools[pickedTool]->boundingBox().contains(kPourPoint)) {
        pour(pickedTool);
    }
}

void CoffeMakingView1::onTouchesEnded(const Touch& /*touch*/) {
    startIdleVocal(reminderHolder);
    if (isDragging) drop();
}

void CoffeMakingView1::pick(Tool tool) {
    Tap_Sound();
    handHint->HideHint();
    isDragging = true;
    pickedTool = tool;
    pickPoint = touchPoint;

    const char* holder = kTools[tool].holder;
    holder ? panelTools[tool]->setPicture(holder) : panelTools[tool]->setVisible(false);
    movingTools[tool]->setPosition(touchPoint);
    if (tool != Blender) ringHint->RoundHint({633, 816}, 0);
}

void CoffeMakingView1::drop() {
    isDragging = false;
    Touch_Method(0.4);
    stopStirring();
    blenderMachine->setPosition(kParked);
    ringHint->HideRoundHint();
    // The tool is captured by value, since pickedTool may name another one by the time the flight
    // is over.
    movingTools[pickedTool]->run(sequence(moveTo(kToolFlight, pickPoint), place(kParked),
                                          call([this, tool = pickedTool] { showOnPanel(tool); })));
    hintAt(pickedTool, 0.4);
}

void CoffeMakingView1::showOnPanel(Tool tool) {
    panelTools[tool]->setPicture(kTools[tool].onPanel);
    panelTools[tool]->setVisible(true);
}

// ---- Pouring

void CoffeMakingView1::pour(Tool tool) {
    const Pouring& pouring = kPourings[tool];
    // Ends the drag at once, so that further moves do not start a second pour and lifting the
    // finger does not call drop in the middle of this one.
    isDragging = false;
    ringHint->HideRoundHint();
    if (tool != Milk) Touch_Method(2.5);

    // Two timelines run side by side. The milk streams from 0.4 to 1.9 seconds, turns upright from
    // 2.1 to 2.4 and is back at 2.75; the coffee streams from 0.4 to 1.4 and flies back from 2.0
    // to 2.35. A longer duration in kPourings needs a longer delay below, or the tool leaves while
    // it still pours.
    run(sequence(delay(0.4), call([this, tool] { startPouring(tool); }), delay(pouring.duration),
                 call([this, tool] { stopPouring(tool); })));

    // The milk is stood upright before it goes back; a spoon turns on its way.
    Action upright = rotateBy(0.3, -pouring.tilt);
    Action back = moveTo(kToolFlight, pickPoint);
    movingTools[tool]->run(parallel(moveTo(kToolFlight, pouring.place), rotateBy(kToolFlight, pouring.tilt)));
    movingTools[tool]->run(sequence(tool == Milk ? sequence(delay(2.1), std::move(upright), std::move(back))
                                                 : sequence(delay(2.0), parallel(std::move(upright), std::move(back))),
                                    call([this, tool] { openStepAfter(tool); }), place(kParked)));
}

void CoffeMakingView1::startPouring(Tool tool) {
    streams[tool]->restart();
    TagSFX = audio().playEffect(kPourings[tool].sound);
    if (tool == Milk) milkInBowl->run(scaleTo(1.5, 1));
    if (tool == Coffee) {
        coffeeInSpoon->run(fadeOut(1.2));
        // Brings the mixture to the 255 that stirring counts down from. The fade is over 1.6
        // seconds into the pour, before openStepAfter runs at 2.35.
        mixture->run(fadeIn(1.2));
    }
}

void CoffeMakingView1::stopPouring(Tool tool) {
    streams[tool]->stop();
    if (tool == Sugar) {
        sugarInSpoon->run(fadeOut(1.2));
        mixture->setPicture("CM1_BladerMixureAni_2.png");
    }
    particles->ResetParticle(false, coffeeInBowl->position(), 0);
    PlayVocal(kPourings[tool].nextLine.clip, kPourings[tool].nextLine.at);
}

void CoffeMakingView1::openStepAfter(Tool tool) {
    showOnPanel(tool);
    panelTools[tool]->setOpacity(kDimmed);
    shadows[tool]->setOpacity(kDimmed);

    const auto next = static_cast<Tool>(tool + 1);
    panelTools[next]->setOpacity(kOpen);
    next == Blender ? after(0.3, [this] { offerBlender(); }) : hintAt(next, 0);
}

void CoffeMakingView1::offerBlender() {
    // The blender's place at (79, 514) is almost that of the coffee at (86, 500), so the used
    // tools have to clear the panel.
    for (const Tool used : {Milk, Coffee, Sugar}) panelTools[used]->setScale(0);
    panelTools[Blender]->setScale(1);
    hintAt(Blender, 0.2);
}

// ---- Stirring

void CoffeMakingView1::moveBlender() {
    blenderMachine->setPosition(touchPoint - Vec2(0, 300));
    // Read before stirring, so the last shade is noticed on the next move, wherever the blender is
    // by then.
    const bool done = mixture->opacity() <= kStirredIn;
    if (!done && blenderMachine->boundingBox().intersects(kBowl)) return stir();

    stopStirring();
    movingTools[Blender]->setPicture(kTools[Blender].moving);
    if (done) finishBowl();
}

/// Every other move, by chance, mixes in one more of 252 shades.
void CoffeMakingView1::stir() {
    movingTools[Blender]->setPicture("CM1_USeblander1.png");
    // With half of the moves counting, the 252 shades take about 504 moves over the bowl on
    // average.
    if (randomBelow(2) == 0) {
        coffeeInBowl->setOpacity(coffeeInBowl->opacity() + 1);
        for (Sprite* unmixed : {milkInBowl, mixture}) unmixed->setOpacity(unmixed->opacity() - 1);
        // Testing for equality works because the opacity rises by exactly 1 and so meets 80 and
        // 180 once each. The mixture is then down to 175 and 75.
        if (coffeeInBowl->opacity() == 80) mixture->setPicture("CM1_BladerMixureAni_3.png");
        if (coffeeInBowl->opacity() == 180) mixture->setPicture("CM1_BladerMixureAni_4.png");
    }
    if (!coffeeInBowl->isBusy()) {
        coffeeInBowl->run(rotateBy(1.1, -120));
        playInPlaceOf(TagSFX, "whisk stir 2.mp3");
    }
}

void CoffeMakingView1::stopStirring() {
    coffeeInBowl->stopActions();
    audio().stopEffect(TagSFX);
}

void CoffeMakingView1::finishBowl() {
    isDragging = false;
    Touch_Method(3.0);
    particles->ResetParticle(false, coffeeInBowl->position(), 0);
    movingTools[Blender]->run(sequence(moveTo(0.3, pickPoint), place(kParked), call([this] {
                                           showOnPanel(Blender);
                                           // Leaves no panel picture at kOpen, so from here on no
                                           // tool can be picked.
                                           panelTools[Blender]->setOpacity(kDimmed);
                                       })));
}

} // namespace kelmorath::story
