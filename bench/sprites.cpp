// What the engine costs over bare GL: a full-window background and 2,000 moving sprites, drawn both ways in turn.

#include "driver/driver.h"
#include "engine/action/actions.h"
#include "engine/files/assets.h"
#include "engine/files/image.h"
#include "engine/random.h"
#include "engine/render/texture.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <chrono>

namespace kelmorath {
namespace {

constexpr int kSprites = 2000;
constexpr Vec2 kWindow{1024, 768};

/// The sprites are translucent all over, so that the engine can trim nothing and both ways fill the same pixels.
std::string picture(const std::string& name, glm::ivec2 size, Color color) {
    Image image(size.x, size.y);
    std::ranges::fill(image.pixels, color);
    image.savePng(writablePath(name), Image::Alpha::Keep);
    return writablePath(name);
}

/// The least that draws the same: one buffer, two calls, no tint.
class BareGl {
public:
    // The program is made in the initializer list, before attach hangs shaders on it. A GL context
    // must be current by then, so this is built after the Driver.
    BareGl() : program_(glCreateProgram()) {
        attach(GL_VERTEX_SHADER, "attribute vec4 v; varying vec2 t;"
                                 "void main() { gl_Position = vec4(v.xy, 0.0, 1.0); t = v.zw; }");
        attach(GL_FRAGMENT_SHADER, "precision highp float; uniform highp sampler2D s; varying vec2 t;"
                                   "void main() { gl_FragColor = texture2D(s, t); }");
        // A slot binding takes effect at the next link, so it has to come before glLinkProgram.
        glBindAttribLocation(program_, 0, "v");
        glLinkProgram(program_);
        glGenBuffers(1, &buffer_);
    }

    // Expects the background first and kSprites tiles after it, because the two draw calls split
    // the vertices at 6.
    void draw(const std::vector<Sprite*>& sprites) {
        vertices_.clear();
        for (const Sprite* sprite : sprites) {
            for (const Vec2 corner : {Vec2(0, 0), {1, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 1}}) {
                // A position is the sprite's centre. The background at (512, 384), 1024 by 768 in
                // size, has corner (0, 0) at point (0, 0), which becomes (-1, -1) in clip space,
                // and corner (1, 1) at (1, 1).
                const Vec2 point = sprite->position() + (corner - 0.5F) * sprite->size();
                vertices_.emplace_back(point / kWindow * 2.F - 1.F, corner);
            }
        }
        glUseProgram(program_);
        glBindBuffer(GL_ARRAY_BUFFER, buffer_);
        glBufferData(GL_ARRAY_BUFFER, std::span(vertices_).size_bytes(), vertices_.data(), GL_STREAM_DRAW);
        glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
        // The shader reads slot 0 alone, so drawing must not depend on what slots 1 and 2 last
        // pointed at.
        glDisableVertexAttribArray(1);
        glDisableVertexAttribArray(2);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_BLEND);
        glBindTexture(GL_TEXTURE_2D, sprites.front()->texture()->uploaded().id);
        glDrawArrays(GL_TRIANGLES, 0, 6);
        glEnable(GL_BLEND);
        // Adds the source colour whole, so it has to be multiplied by its alpha already. At alpha
        // 128 about half of what lies behind remains.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glBindTexture(GL_TEXTURE_2D, sprites.back()->texture()->uploaded().id);
        glDrawArrays(GL_TRIANGLES, 6, 6 * kSprites);
        // Waits for the GPU, so that the measured time covers the drawing and not just its
        // queueing.
        glFinish();
    }

private:
    void attach(GLenum kind, const char* source) const {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program_, shader);
    }

    GLuint program_;
    GLuint buffer_ = 0;
    std::vector<glm::vec4> vertices_;
};

template <class Work>
double millisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void spritesAgainstBareGl(benchmark::State& state) {
    Driver game({.draw = true, .window = kWindow});
    director().runScene(Scene::showing<Layer>());
    Node* layer = director().runningScene()->layer();

    std::vector sprites{layer->add<Sprite>(0, picture("background.png", kWindow, kBlue))};
    sprites.front()->setPosition(kWindow / 2.F);
    const std::string tile = picture("tile.png", {64, 64}, {100, 50, 0, 128});
    // Keeps 32 pixels, half a tile, from each edge, so no tile is clipped by the window.
    const auto somewhere = [] { return Vec2(randomBetween(32, kWindow.x - 32), randomBetween(32, kWindow.y - 32)); };
    for (int i = 0; i < kSprites; ++i) {
        sprites.push_back(layer->add<Sprite>(0, tile));
        sprites.back()->setPosition(somewhere());
        sprites.back()->run(repeatForever(moveTo(2, somewhere()), moveTo(2, somewhere())));
    }

    BareGl bare;
    // One untimed frame of each kind keeps first-use costs out of the sums.
    game.step();
    bare.draw(sprites);
    double engineMs = 0;
    double bareMs = 0;
    for ([[maybe_unused]] auto frame : state) {
        engineMs += millisecondsOf([&] { game.step(); });
        // Reads the positions as they stand, so moving the sprites is no part of this time.
        bareMs += millisecondsOf([&] { bare.draw(sprites); });
    }
    // The sum is divided by the iterations: 600 ms over 300 frames shows as 2. The ratio needs no
    // division, since both sums cover the same frames.
    state.counters["engine_ms"] = {engineMs, benchmark::Counter::kAvgIterations};
    state.counters["bare_ms"] = {bareMs, benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = engineMs / bareMs;
}

BENCHMARK(spritesAgainstBareGl)->Iterations(300)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace kelmorath
