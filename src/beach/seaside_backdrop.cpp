/*
 * Fills a scene with a still sky and with fog, clouds, fish and boats that run on endless actions.
 * Starting places and crossing times come from the tables, while many heights and pauses are drawn
 * at random. Each draw happens once, when the sprite is made, so a sprite repeats its own cycle
 * unchanged.
 */
#include "beach/seaside_backdrop.h"

#include "toolkit/helpers.h"

namespace kelmorath::beach {
namespace {

struct Fog {
    const char* picture;
    float startX;
    // Holds for the whole trip to x = 1500, wherever it starts: fog2.png covers 988 units in its
    // first 30 seconds but 1850 in each later 30, so it then drifts faster.
    Seconds crossing;
};
constexpr Fog kFogs[] = {{"fog1.png", -350, 50}, {"fog2.png", 512, 30}};

struct Cloud {
    const char* picture;
    int heights; ///< how many it may drift at
    float startX;
    Seconds crossing;
    // Where it comes back in after a crossing; startX serves the first one only.
    float resetX;
    Seconds pause;
};
constexpr Cloud kClouds[] = {
    {.picture = "Sky_Cloud-1.png", .heights = 151, .startX = 248, .crossing = 50, .resetX = 0, .pause = 0},
    {.picture = "Sky_Cloud-2.png", .heights = 251, .startX = 420, .crossing = 45, .resetX = -150, .pause = 5},
    {.picture = "Sky_Cloud-1.png", .heights = 151, .startX = 48, .crossing = 50, .resetX = 0, .pause = 0},
    {.picture = "Sky_Cloud-2.png", .heights = 251, .startX = 820, .crossing = 55, .resetX = -150, .pause = 5},
};

constexpr Vec2 kFishPlaces[] = {{850, 500}, {627, 416}, {454, 500}, {364, 543}, {97, 502}, {994, 515}, {658, 538}};

struct Boat {
    Vec2 start;
    Seconds crossing;
};
constexpr Boat kBoats[] = {{{278, 490}, 50}, {{931, 482}, 100}};

void addFog(Node* layer, const Fog& fog, int z) {
    const int startY = 568 + randomBelow(201);
    // Later trips go from this height to startY, so they may slant where the first is level.
    const int resetY = 568 + randomBelow(201);
    const int pause = 1 + randomBelow(5);
    // The jump back to the left comes while the fog is faded out, so it isn't seen.
    createSprite(layer, fog.picture, {fog.startX, startY}, z)
        ->run(repeatForever(moveTo(fog.crossing, {1500, startY}), fadeOut(0), place({-350, resetY}), fadeIn(0.1),
                            delay(pause)));
}

void addCloud(Node* layer, const Cloud& cloud, int z) {
    const auto anyHeightAt = [&cloud](float x) { return Vec2(x, 550 + randomBelow(cloud.heights)); };
    const Vec2 start = anyHeightAt(cloud.startX);
    const Vec2 target = anyHeightAt(1200);
    const Vec2 reset = anyHeightAt(cloud.resetX);
    createSprite(layer, cloud.picture, start, z)
        ->run(repeatForever(moveTo(cloud.crossing, target), fadeOut(0.1), moveTo(0.1, reset), fadeIn(0.1),
                            delay(cloud.pause)));
}

} // namespace

void SeasideBackdrop::addSky(const std::string& picture, int z) {
    // The anchor is the middle of the top edge, so a picture of any height hangs from the same
    // line.
    createSprite(this, picture, {windowCenter().x, windowSize().y}, z)->setAnchor({0.5, 1});
}

void SeasideBackdrop::addFogAndClouds(int z) {
    for (const Fog& fog : kFogs) addFog(this, fog, z);
    for (const Cloud& cloud : kClouds) addCloud(this, cloud, z);
}

void SeasideBackdrop::fish_movement() {
    const std::string resting = "Ph7_Fish-0.png";
    // Ends on the resting picture, which stays through the next delay.
    const std::vector<std::string> leap{"Ph7_Fish-1.png", "Ph7_Fish-2.png", "Ph7_Fish-3.png", "Ph7_Fish-4.png",
                                        resting};
    for (const Vec2 where : kFishPlaces) {
        createSprite(this, resting, where)->run(repeatForever(delay(randomBetween(2, 10)), animateFrames(leap, 0.2)));
    }
}

void SeasideBackdrop::boat_movement() {
    for (const auto& [start, crossing] : kBoats) {
        Sprite* boat = createSprite(this, "Ph7_Boat.png", start);
        boat->setAnchor({0.62, 0.35});
        boat->setScaleX(-1);

        const Seconds beforeBob = randomBetween(0.1, 2);
        const Seconds afterBob = randomBetween(0.1, 2);
        // A jump by nothing, 5 units high, only bobs the boat. It runs beside the crossing, which
        // is an endless action of its own.
        boat->run(repeatForever(delay(beforeBob), jumpBy(3, {0, 0}, 5, 1), delay(afterBob)));
        // The move that takes no time puts the boat back beyond the left edge, at its own height.
        boat->run(repeatForever(moveTo(crossing, {1200, start.y}), moveTo(0, {-200, start.y})));
    }
}

} // namespace kelmorath::beach
