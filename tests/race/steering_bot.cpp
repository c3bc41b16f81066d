/*
 * Steers a race by looking at the sprites, one decision a frame. drive() has lookAround() list
 * what is near, with its velocity worked out from the places remembered in lastSeen_, and lets
 * costOfHeadingFor() rate each place across the road. It then holds the finger towards the
 * cheapest and steps the game. A bot keeps a reference to the car of the level on show when it was
 * made, so each level needs its own.
 */
#include "race/steering_bot.h"

#include "engine/input/input.h"
#include "race/globals.h"
#include "race/level_settings.h"

#include <algorithm>
#include <cmath>

namespace kelmorath::race {
namespace {

// How far the car moves sideways in a frame, so the places tried are one step apart.
constexpr float kSteeringStep = 7;
constexpr float kFramesAhead = 90;
constexpr float kKerbDistance = 45;
// Added to the size of what is to be dodged and taken off what is to be met. A near miss then
// counts as a hit, and a can has to be met squarely.
constexpr Vec2 kElbowRoom{8, 12};

Vec2 fingerFor(int direction) {
    return {512 + 300 * direction, 300};
}

} // namespace

SteeringBot::SteeringBot(GameTest& game, Style style)
    : game_(game), style_(style), car_(sprite("CarRaceView_PlayerCar.png")) {}

void SteeringBot::drive() {
    const Road& road = levelSettings(which_car_level).road;
    // Cheers from earlier levels are in the count too, so a win is one more than there were at the
    // start.
    const int cheers = game_.timesHeard("Boy Excellent Work.mp3");
    const auto isOver = [&] { return IsLevelFailed || game_.timesHeard("Boy Excellent Work.mp3") > cheers; };

    for (const Seconds limit = game_.time() + 120; !isOver() && game_.time() < limit;) {
        const std::vector<Thing> things = lookAround();
        float bestX = car_.x();
        float least = INFINITY;
        for (float x = road.edgeLo + kKerbDistance; x < road.edgeHi - kKerbDistance; x += kSteeringStep) {
            // With nothing in sight it waits between the two lanes of the cans.
            const float cost = costOfHeadingFor(x, things) + std::abs(x - 498) / 100;
            // The comparison is strict, so of equally good places the leftmost is kept.
            if (cost < least) std::tie(least, bestX) = std::pair(cost, x);
        }
        const float way = bestX - car_.x();
        // Nearer than 4.2 it lets go, because a step of 7 would overshoot: from 3 to the left of
        // the goal it would end 4 to the right.
        hold(std::abs(way) < kSteeringStep * 0.6F ? 0 : way < 0 ? -1 : 1);
        game_.step();
    }
    hold(0);
}

float SteeringBot::costOf(const Sprite& thing) const {
    const std::string picture = thing.picture();
    if (picture == "PetrolPump.png") return -500;
    if (picture == "CarRaceView_Spike.png") return 100;
    // The player's own car does not match this prefix, so it costs nothing and is left out.
    if (!picture.starts_with("CarRaceView_Car")) return 0;
    const bool wrecks = picture == "CarRaceView_Car1.png";
    // The Car1 picture is dodged in both styles, since it can cost a life, and Dawdling seeks out
    // the other cars.
    return style_ == Style::Dawdling && !wrecks ? -20 : 100;
}

std::vector<SteeringBot::Thing> SteeringBot::lookAround() {
    std::vector<Thing> things;
    std::map<const Node*, Vec2> seen;
    const auto lookAt = [&](const Node& layer, Vec2 offset) {
        for (const Node* node : layer.children()) {
            const Vec2 place = offset + node->position();
            const auto* thing = place.y > 0 && place.y < 830 ? dynamic_cast<const Sprite*>(node) : nullptr;
            const float cost = thing ? costOf(*thing) : 0;
            if (cost == 0) continue;
            seen[node] = place;
            const Vec2 size = node->boundingBox().size + (cost > 0 ? kElbowRoom : -kElbowRoom);
            // Something seen for the first time has no velocity yet. It is just remembered and
            // counts from the next frame on.
            if (lastSeen_.contains(node)) things.push_back({Rect::around(place, size), place - lastSeen_[node], cost});
        }
    };
    const Node& race = *car_.parent();
    const Node& road = *race.children().front();
    lookAt(race, {0, 0});
    lookAt(road, road.position());
    lastSeen_ = std::move(seen);
    return things;
}

float SteeringBot::costOfHeadingFor(float x, const std::vector<Thing>& things) const {
    const Vec2 size = car_.size() * car_.scale();
    float total = 0;
    for (const Thing& thing : things) {
        if (thing.velocity.y >= 0) continue;
        // Only the frames in which it is level with the car.
        const float arrival = (car_.y() + size.y / 2 - thing.box.bottom()) / thing.velocity.y;
        // For a car reaching from 50 to 150 and a thing from 450 to 500 that falls by 20, arrival
        // is 15 and departure 22.5, so frames 15 to 22 are tried.
        const float departure = (car_.y() - size.y / 2 - thing.box.top()) / thing.velocity.y;
        const int last = static_cast<int>(std::min(departure, kFramesAhead));
        for (int frame = static_cast<int>(std::clamp(arrival, 1.F, kFramesAhead)); frame <= last; ++frame) {
            const auto frames = static_cast<float>(frame);
            // The car nears x by at most 7 a frame and then stays there.
            const float carX = car_.x() + std::clamp(x - car_.x(), -kSteeringStep * frames, kSteeringStep * frames);
            const Rect there{thing.box.origin + thing.velocity * frames, thing.box.size};
            if (!there.intersects(Rect::around({carX, car_.y()}, size))) continue;
            // A can counts once, a collision for as long as it lasts.
            total += thing.cost < 0 ? thing.cost : thing.cost / 3;
            if (thing.cost < 0) break;
        }
    }
    return total;
}

/// Straight to the input, since the driver's own touches each take a frame.
void SteeringBot::hold(int direction) {
    // Touches are sent on a change alone. The old one ends before the next begins, as both use
    // finger 0.
    if (direction == held_) return;
    if (held_ != 0) input().touch(TouchPhase::Ended, {0, fingerFor(held_)});
    if (direction != 0) input().touch(TouchPhase::Began, {0, fingerFor(direction)});
    held_ = direction;
}

} // namespace kelmorath::race
