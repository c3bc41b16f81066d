/*
 * Plays the scenes as a child would, with taps and drags at fixed points and waits long enough for
 * each step to be ready for the next. Each play function begins with pickTool() or sowAndWater(),
 * which wait for the fade to end, and finishes in expectEnd(), which waits for the home button to
 * pulse. The assertions in these helpers end only the helper they stand in, so a caller that must
 * stop as well wraps the call in ASSERT_NO_FATAL_FAILURE.
 */
#include "helper/playthroughs.h"

namespace kelmorath::helper {
namespace {

void waitForEntry(GameTest& game) {
    ASSERT_TRUE(game.waitUntil([] { return !director().isFading(); }, 2));
    game.step();
}

void expectEnd(GameTest& game, const std::string& picture) {
    ASSERT_TRUE(game.waitUntil([&] { return game.homePulses(); }, 15));
    EXPECT_TRUE(isOnShow("Level.png"));
    EXPECT_TRUE(isOnShow(picture)) << picture;
}

// Keeps only the direct children of the scene, since pieces with the same picture can hang
// elsewhere, such as the doubles in the basket.
std::vector<Sprite*> inGarden(const std::string& picture) {
    std::vector<Sprite*> found = sprites(picture);
    std::erase_if(found, [](const Sprite* each) { return each->parent() != find<Phase1_View1>(); });
    return found;
}

void tendLily(GameTest& game) {
    waitToHear(game, "Ph1_Lily6.mp3");
    game.tapOn("Phase1_View1L_tree_leaf.png");
    game.wait(1);
    // The buds are listed once, before the first tap, so the drags below go to the same ones.
    const auto buds = inGarden("Phase1_View1L_Flower_Lily.png");
    for (const Sprite* bud : buds) game.tapOn(*bud);
    game.wait(0.5);
    for (const Sprite* bud : buds) dragToBasket(game, *bud);
    waitToHear(game, "Ph1_Lily9.mp3");
    expectEnd(game, "Phase1_View1L_Flower_Lily.png");
}

void tendSunflower(GameTest& game) {
    openSunflowerLeaves(game);
    game.wait(11);
    dragFromTo(game, {874, 690}, {400, 690});
    waitToHear(game, "Ph1_SunFlower11.mp3");
    expectEnd(game, "Phase1_View1tree_leafAni2.png");
}

void tendOrange(GameTest& game) {
    growOranges(game);
    // The list is made before the first drag, so it does not change as the oranges leave the tree.
    for (const Sprite* orange : orangesOnTree()) dragToBasket(game, *orange);
    waitToHear(game, "Ph1_Orange13.mp3");
    expectEnd(game, "Phase1_View1O_orange.png");
}

} // namespace

void tapAt(GameTest& game, Vec2 point) {
    game.tap(squeezed(point));
}

void dragFromTo(GameTest& game, Vec2 from, Vec2 to) {
    game.drag({squeezed(from), squeezed(to)});
}

// ---- The repairs

void openPicker(GameTest& game) {
    waitForEntry(game);
    // The kit has one picture with a glow and one without; whichever is there now is tapped.
    game.tapOn(sprites("Tool Kit.png").empty() ? "Tool Kit with Glow.png" : "Tool Kit.png");
    ASSERT_TRUE(isOnShow("tool_Panal.png"));
}

void pickTool(GameTest& game, int number) {
    openPicker(game);
    // Closed pickers stay in the scene: the open one is the last.
    game.tapOn(*sprites("tool_normal_" + std::to_string(number) + ".png").back());
    game.wait(0.2);
    ASSERT_FALSE(isOnShow("tool_Panal.png"));
}

void playPhase11(GameTest& game) {
    struct Pass {
        Vec2 tool, piece, gap;
    };
    pickTool(game, 11);
    // The tool, the piece and the gap differ from pass to pass, and each piece can be dragged only
    // once the work of three seconds has brought it out.
    for (const Pass& pass : {Pass{{782, 399}, {163, 485}, {650, 340}}, Pass{{812, 399}, {163, 485}, {700, 320}},
                             Pass{{782, 429}, {141, 545}, {700, 340}}}) {
        tapAt(game, pass.tool);
        game.wait(3);
        dragFromTo(game, pass.piece, pass.gap);
        game.wait(0.5);
    }
    expectEnd(game, "phase11_right_side_wall3.png");
}

void playPhase7(GameTest& game) {
    pickTool(game, 7);
    for (int blow = 0; blow < 8; ++blow) {
        tapAt(game, {245, 355});
        // The hammer falls at most once in two seconds, so a shorter wait would lose blows and
        // leave fewer than the eight needed.
        game.wait(2.1);
    }
    expectEnd(game, "Phase7_Normal_Use Screw.png");
}

void playPhase12(GameTest& game) {
    pickTool(game, 12);
    for (int pour = 0; pour < 4; ++pour) {
        tapAt(game, {425, 551});
        // A tap during a pour is lost. The longest gap, after the first pour, is about 3.2
        // seconds.
        game.wait(3.2);
    }
    expectEnd(game, "Phase12_Flower-port_repaired.png");
}

void sawPlank(GameTest& game) {
    pickTool(game, 9);
    for (int cut = 0; cut < 5; ++cut) {
        tapAt(game, {436, 431});
        game.wait(0.8);
    }
}

void playPhase9(GameTest& game) {
    sawPlank(game);
    // Gives the close-up of the sawing time to close before the new piece is dragged.
    game.wait(2);
    dragFromTo(game, {645, 348}, {328, 397});
    expectEnd(game, "Phase9_Full-Step.png");
}

void playPhase6_dad(GameTest& game) {
    pickTool(game, 6);
    // The order matters: the second piece is not taken before the first is in place, and the
    // screwdriver comes last.
    dragFromTo(game, {268, 199}, {148, 219});
    dragFromTo(game, {143, 201}, {146, 190});
    dragFromTo(game, {432, 265}, {226, 262});
    for (int turn = 0; turn < 3; ++turn) {
        tapAt(game, {305, 209});
        game.wait(1.5);
    }
    expectEnd(game, "phase6_Normal_Toy_Repaired.png");
}

// ---- The planting

void waitToHear(GameTest& game, const std::string& clip) {
    // Only a start after this call counts. For a clip that is already playing this waits for its
    // next start, so call it before the clip is due.
    const int before = game.timesHeard(clip);
    ASSERT_TRUE(game.waitUntil([&] { return game.timesHeard(clip) > before; }, 40)) << clip;
}

void dig(GameTest& game) {
    waitForEntry(game);
    tapAt(game, kSpade);
    waitToHear(game, "Ph1_Common2.mp3");
}

void sowAndWater(GameTest& game, Plant plant) {
    // Indexed by Plant, so the order has to be that of the enum: Lily, Sunflower, Orange.
    constexpr const char* kPots[] = {"Phase1_View1Lily_Flower.png", "Phase1_View1sun_flower.png",
                                     "Phase1_View1orange.png"};
    dig(game);
    dragFromTo(game, sprite(kPots[plant]).position(), {600, 244});
    waitToHear(game, "Ph1_Common3.mp3");
    dragFromTo(game, {335, 250}, {460, 250});
    waitToHear(game, "Ph1_Common4.mp3");
    dragFromTo(game, {230, 194}, {400, 260});
}

void openSunflowerLeaves(GameTest& game) {
    waitToHear(game, "Ph1_SunFlower6.mp3");
    for (const char* picture : {"Phase1_View1S_tree_leaf1.png", "Phase1_View1S_tree_leaf2.png"}) {
        for (const Sprite* leaf : sprites(picture)) {
            game.tapOn(*leaf);
            game.wait(0.3);
        }
    }
}

void growOranges(GameTest& game) {
    waitToHear(game, "Ph1_Orange6.mp3");
    game.tapOn("Phase1_View1O_tree2.png");
    game.wait(8.5);
    tapAt(game, {641, 646});
    game.wait(5.1);
    // Looked up only after the waits, because sprites() finds just what is there when it is
    // called.
    for (const Sprite* blossom : sprites("Phase1_View1O_flower.png")) {
        game.tapOn(*blossom);
        game.wait(0.6);
    }
}

std::vector<Sprite*> orangesOnTree() {
    return inGarden("Phase1_View1O_orange.png");
}

void dragToBasket(GameTest& game, const Node& piece) {
    dragFromTo(game, piece.position(), {824, 315});
}

void playPhase1_View1(GameTest& game, Plant plant) {
    sowAndWater(game, plant);
    switch (plant) {
    case Lily: return tendLily(game);
    case Sunflower: return tendSunflower(game);
    case Orange: return tendOrange(game);
    }
}

} // namespace kelmorath::helper
