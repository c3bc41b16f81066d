/*
 * Sends coins, hurdles and bottles down the two lanes and settles what happens when they reach the
 * runner. Each kind numbers its objects with tags in a window from firstTag to nextTag, which
 * objectsOf searches for those still on the road. Every frame update passes them to meet, which
 * calls the kind's onHit or marks the object as passed. A coin or bottle pays out only when its
 * flight to the bar is over, while a hurdle ends the run.
 */
#include "minigames/kidsfun/jogging_view.h"
#include "minigames/kidsfun/marks.h"
#include "toolkit/helpers.h"

#include <glm/common.hpp>

namespace kelmorath::kidsfun {
namespace {

struct Course {
    Vec2 start;
    float endX;
};
/// By lane, from the horizon down.
constexpr Course kCourses[] = {{.start = {470, 396}, .endX = 330}, {.start = {562, 395}, .endX = 724}};
constexpr Seconds kApproachTime = 3.5;

bool meetsCircle(const Rect& box, Vec2 center, float radius) {
    // Clamping gives the point of the box nearest to the centre. For a box from 0 to 10 both ways
    // and a centre at (13, 5) that is (10, 5), 3 away, so a radius of 3 just hits. A centre inside
    // the box is 0 away.
    return glm::distance(center, glm::clamp(center, box.origin, box.origin + box.size)) <= radius;
}

} // namespace

// clang-format off
const JoggingView::Kind JoggingView::kCoin{
    .picture = "Jogging_Coin.png", .firstTag = 100, .endY = 0, .endScale = 1.2,
    .hitHeight = 150, .hitRadius = 5, .passHeight = 100, .harmlessOncePassed = false, .onHit = &JoggingView::takeCoin};
const JoggingView::Kind JoggingView::kHurdle{
    .picture = "Jogging_Hurdle.png", .firstTag = 10000, .endY = -60, .endScale = 1.2,
    .hitHeight = 110, .hitRadius = 1, .passHeight = 80, .harmlessOncePassed = true, .onHit = &JoggingView::crash};
const JoggingView::Kind JoggingView::kBottle{
    .picture = "WaterBottle.png", .firstTag = 100000, .endY = -60, .endScale = 1.3,
    .hitHeight = 90, .hitRadius = 1, .passHeight = 80, .harmlessOncePassed = true, .onHit = &JoggingView::takeBottle};
// clang-format on

void JoggingView::GenerateRandom() {
    // Out of ten draws two give a bottle, two a hurdle and six a coin. Half of the coins bring a
    // second one, which spawn puts in the other lane.
    switch (randomBelow(10)) {
    case 1:
    case 2: addWaterBottle(); break;
    case 0:
    case 4: addHurdle(); break;
    default:
        addCoin();
        if (randomBelow(2) == 1) addCoin();
    }
}

void JoggingView::addWaterBottle() {
    Sprite* bottle = spawn(bottles);
    createSprite(bottle, "WaterRays.png", bottle->size() / 2.F, -1)->run(repeatForever(rotateBy(0.2, 30)));
}

Sprite* JoggingView::spawn(Traffic& traffic) {
    const Kind& kind = traffic.kind;
    const Course& course = kCourses[spawnSide];
    // One switch serves all kinds, so lanes alternate whatever is spawned. It also indexes
    // kCourses, whose order must match the lanes.
    spawnSide = spawnSide == kLeftLane ? kRightLane : kLeftLane;

    Sprite* object = createSprite(this, kind.picture, course.start, 1);
    object->setTag(traffic.nextTag++);
    object->setScale(0.3);
    object->run(
        sequence(parallel(moveTo(kApproachTime, {course.endX, kind.endY}), scaleTo(kApproachTime, kind.endScale)),
                 removeSelf()));
    return object;
}

/// Oldest first. The window closes only up to the oldest object left, as a younger one may go before it.
std::vector<Node*> JoggingView::objectsOf(Traffic& traffic) {
    std::vector<Node*> objects;
    for (int tag = traffic.firstTag; tag < traffic.nextTag; ++tag) {
        if (Node* object = childByTag(tag)) {
            objects.push_back(object);
        } else if (tag == traffic.firstTag) {
            // With 100 and 102 gone out of 100 to 103, the window moves up to 101 and stays there;
            // 102 is passed over until 101 has gone too.
            ++traffic.firstTag;
        }
    }
    return objects;
}

void JoggingView::update(float /*dt*/) {
    for (Traffic* traffic : {&coins, &hurdles, &bottles}) {
        for (Node* object : objectsOf(*traffic)) {
            // A crash ends the run in the middle of this loop, and nothing further may be met
            // after it.
            if (runEnded) return;
            if (object->opacity() == kInPlay) meet(traffic->kind, *object);
        }
    }
}

void JoggingView::meet(const Kind& kind, Node& object) {
    const Node& runner = *joggers.runner;
    if (meetsCircle(object.boundingBox(), runner.position() + Vec2(0, kind.hitHeight), kind.hitRadius)) {
        (this->*kind.onHit)(object);
    } else if (object.y() < runner.y() + kind.passHeight) {
        // With the runner at y 102, a hurdle has passed once it is below 182. It is then spent and
        // cannot trip him if he changes lane late, while a coin can still be taken.
        object.setZ(runner.z());
        if (kind.harmlessOncePassed) object.setOpacity(kSpent);
    }
}

void JoggingView::takeCoin(Node& coin) {
    constexpr Vec2 kDistanceBarStart{649, 731};

    audio().playEffect("coin collect.mp3");
    // The flying coin is a new sprite without a tag from the coin window, so update does not meet
    // it again and stopTraffic does not halt it.
    Sprite* flying = createSprite(this, "WS_Jogging_Coin.png", coin.position(), coin.z());
    flying->run(repeatForever(scaleTo(0.2, -0.8, 0.8), scaleTo(0.2, 1)));
    flying->run(sequence(moveTo(1.0, kDistanceBarStart), removeSelf(), call([this] { rewardCoin(); })));
    coin.removeFromParent();
}

void JoggingView::takeBottle(Node& bottle) {
    constexpr Vec2 kBesideEnergyBar{977, 307};

    audio().playEffect("object collect.mp3");
    // The approach has to stop, or it would pull against the flight to the bar. The bottle keeps
    // its tag: being spent stops a second take, and stopTraffic can halt it in flight, so no
    // refill restarts the drain after the run.
    bottle.stopActions();
    bottle.setOpacity(kSpent);
    bottle.run(sequence(parallel(moveTo(0.5, kBesideEnergyBar), scaleTo(0.5, 0.3)), removeSelf(),
                        call([this] { refillEnergy(); })));
}

void JoggingView::stopTraffic() {
    for (Traffic* traffic : {&coins, &hurdles, &bottles}) {
        for (Node* object : objectsOf(*traffic)) object->stopActions();
    }
}

} // namespace kelmorath::kidsfun
