/*
 * Reads a particle recipe once, in the constructor, and then runs it in fixed steps of kStep. Each
 * animate() emits what has come due, moves and ages the particles and drops the dead, in that
 * order; draw() only reads the result. A recipe without a texture marks a system that has nothing
 * to emit: restart() leaves emitting_ false, so draw() finds no particles and returns before it
 * uses the null texture.
 */
#include "engine/scene/particle_system.h"

#include "engine/files/assets.h"
#include "engine/files/plist.h"
#include "engine/files/ranges.h"
#include "engine/random.h"
#include "engine/render/texture.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace kelmorath {
namespace {

constexpr std::size_t kMostParticles = 2000;
constexpr auto kDt = static_cast<float>(kStep);

// A negative duration means emitting without end; from 0 up it is a time limit.
constexpr Range kDuration{-kTime.most, kTime.most, "a duration"};
constexpr Range kRate{0, 1e5, "a rate"};

// A lone number fills both components, a list gives them separately. So "life" 2 means 2 to 2,
// while "gravity" 2 pulls along both axes. `absent` counts only where there is no list.
Vec2 pairOf(const Plist& value, const Range& range, float absent = 0) {
    return value.items.empty() ? Vec2(value.number(range, absent))
                               : Vec2(value.at(0).number(range, 0), value.at(1).number(range, 0));
}

float drawFrom(Vec2 range) {
    return randomBetween(range.x, range.y);
}

} // namespace

ParticleSystem::ParticleSystem(std::string file) : file_(std::move(file)) {
    const auto parsed = Plist::load(file_);
    const Plist& plist = *parsed;
    if (!plist["texture"] || !plist["duration"] || !plist["rate"] || !plist["life"]) {
        assets().reportMissing(file_, "not a particle system");
        return;
    }
    try {
        // The rate is capped so that about kMostParticles at most fall due in one step, which
        // bounds the loop in emit().
        recipe_ = {
            .texture = textures().get(fileBeside(file_, plist["texture"].text)),
            .duration = plist["duration"].number(kDuration, 0),
            .rate = std::min(plist["rate"].number(kRate, 0), kMostParticles / kDt),
            .life = pairOf(plist["life"], kTime),
            .x = pairOf(plist["x"], kLength),
            .y = pairOf(plist["y"], kLength),
            .angle = pairOf(plist["angle"], kAngle),
            .speed = pairOf(plist["speed"], kLength),
            .size = pairOf(plist["size"], kLength, 16),
            .spin = pairOf(plist["spin"], kAngle),
            .gravity = pairOf(plist["gravity"], kLength),
            .endScale = plist["endScale"].number(kScale, 1),
            .endAlpha = plist["endAlpha"].number(kScale, 0),
            .blend = plist["additive"].integer() != 0 ? kBlendAdd : kBlendNormal,
        };
        // The throw lands in the handler below, so a recipe that covers too much is dropped whole.
        if (const double cover = recipe_.cover(); cover > kMostParticleCover) {
            throw std::runtime_error(fmt::format("its particles may cover {:.0f} square points, more than {:.0f}",
                                                 cover, kMostParticleCover));
        }
        for (const Plist& color : plist["colors"].items) {
            recipe_.colors.emplace_back(color.at(0).number(kShade, 0), color.at(1).number(kShade, 0),
                                        color.at(2).number(kShade, 0), color.at(3).number(kShade, 1));
        }
    } catch (const std::runtime_error& error) {
        // The recipe may be filled by now. Emptying it drops the texture, so that a later
        // restart() does not emit either.
        recipe_ = {};
        assets().reportMissing(file_, error.what());
        return;
    }
    // emit() picks one of the colors for each particle, so the list must not be empty.
    if (recipe_.colors.empty()) recipe_.colors.emplace_back(1);
    restart();
}

double ParticleSystem::Recipe::cover() const {
    // An emitter that stops early cannot fill a whole lifetime. With rate 50, life 1 to 2 and
    // duration 0.5, 25 particles count; at size 10 to 20 and endScale 3 each is 60 wide, which
    // makes 90000. An endScale below 1 counts as 1, since particles start at full size.
    const double longestLife = std::max(life.x, life.y);
    const double span = duration >= 0 ? std::min(longestLife, duration) : longestLife;
    const double alive = std::min<double>(kMostParticles, std::ceil(rate * span));
    const double width = std::max(std::abs(size.x), std::abs(size.y)) * std::max(1.F, std::abs(endScale));
    return alive * width * width;
}

void ParticleSystem::restart() {
    particles_.clear();
    elapsed_ = 0;
    due_ = 0;
    emitting_ = recipe_.texture != nullptr;
}

void ParticleSystem::emit() {
    const Vec2 here = toScreen({0, 0});
    // The fraction left in due_ carries over: at 0.4 a step it grows to 0.8, then 1.2, which emits
    // one particle and leaves 0.2.
    for (due_ += recipe_.rate * kDt; due_ >= 1; --due_) {
        // Skipping still counts due_ down. Otherwise the backlog would burst out once there is
        // room.
        if (particles_.size() == kMostParticles) continue;
        const float angle = glm::radians(drawFrom(recipe_.angle));
        particles_.push_back({
            .emittedAt = here,
            .position = {drawFrom(recipe_.x), drawFrom(recipe_.y)},
            .velocity = Vec2(std::cos(angle), std::sin(angle)) * drawFrom(recipe_.speed),
            .life = drawFrom(recipe_.life),
            .size = drawFrom(recipe_.size),
            .spin = drawFrom(recipe_.spin),
            .color = randomOf(recipe_.colors),
        });
    }
    elapsed_ += kStep;
    if (recipe_.duration >= 0 && reached(elapsed_, recipe_.duration)) stop();
}

void ParticleSystem::animate() {
    if (emitting_) emit();
    for (Particle& particle : particles_) {
        particle.velocity += recipe_.gravity * kDt;
        particle.position += particle.velocity * kDt;
        particle.age += kDt;
    }
    // What survives has an age above zero and below its life, so draw() can divide by life and
    // gets a share under 1.
    const auto died = std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    if (removeWhenFinished_ && died > 0 && particles_.empty() && !emitting_) removeFromParent();
}

void ParticleSystem::draw(Renderer& renderer, const Transform& transform, Tint tint) {
    if (particles_.empty() || recipe_.texture->size().x == 0) return;
    // Width 1 and the height in proportion: a 64 by 32 texture gives (1, 0.5), so size 20 draws 20
    // by 10. Hence the check for a zero width.
    const Vec2 shape = recipe_.texture->size() / recipe_.texture->size().x;
    const Vec2 here = toScreen({0, 0});
    for (const Particle& particle : particles_) {
        const float spent = particle.age / particle.life;
        const float size = particle.size * std::lerp(1.F, recipe_.endScale, spent);
        Transform placed = transform * placement(particle.position, particle.spin * particle.age);
        // Cancels the node's movement since the emission: emitted at x 100 with the node now at
        // 130, the particle shifts by -30. It is added to the finished transform, so the node's
        // rotation and scale do not affect it.
        placed[2] += glm::vec3(particle.emittedAt - here, 0);
        renderer.draw(recipe_.texture, placed,
                      {.box = Rect::around({0, 0}, shape * size),
                       .tint = tint * particle.color * Tint(1, 1, 1, std::lerp(1.F, recipe_.endAlpha, spent)),
                       .blend = recipe_.blend});
    }
}

} // namespace kelmorath
