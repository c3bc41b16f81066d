#pragma once

#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace kelmorath {

/// Emits particles from its position, as a property list describes (docs/asset-formats.md). It starts at once.
/// A particle stays where it was emitted when the node moves on.
class ParticleSystem final : public Node {
public:
    /// Without a file it emits nothing.
    ParticleSystem() = default;
    explicit ParticleSystem(std::string file);

    const std::string& file() const { return file_; }

    /// Emits no more; the particles in flight live out their time.
    void stop() { emitting_ = false; }
    /// Drops the particles in flight, and emits from the beginning.
    void restart();
    std::size_t particleCount() const { return particles_.size(); }
    /// Has it leave its parent when its last particle dies after the emitting has ended.
    void setRemoveWhenFinished(bool remove) { removeWhenFinished_ = remove; }

private:
    /// Least and most.
    using Range = Vec2;

    struct Recipe {
        std::shared_ptr<Texture> texture;
        Seconds duration = 0;
        float rate = 0;
        Range life{}, x{}, y{}, angle{}, speed{}, size{}, spin{};
        Vec2 gravity{};
        float endScale = 1;
        float endAlpha = 0;
        std::vector<Tint> colors;
        Blend blend;

        /// The square points that the particles alive at once may cover, as squares of their largest widths.
        double cover() const;
    };

    struct Particle {
        Vec2 emittedAt; ///< where the node was on the screen
        Vec2 position;
        Vec2 velocity;
        float life;
        float size;
        float spin;
        Tint color;
        float age = 0;
    };

    void animate() override;
    void draw(Renderer& renderer, const Transform& transform, Tint tint) override;
    void emit();

    std::string file_;
    Recipe recipe_;
    std::vector<Particle> particles_;
    Seconds elapsed_ = 0;
    float due_ = 0;
    bool emitting_ = false;
    bool removeWhenFinished_ = false;
};

} // namespace kelmorath
