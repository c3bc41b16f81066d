/*
 * Turns quads and simple shapes into OpenGL ES 2 draw calls. A quad is transformed on the CPU and
 * queued as four vertices, which `flush` sends when the texture, blend, target or colour mask
 * changes, the queue is full, or pixels are cleared or read. `submit` sets up program, texture and
 * blending for quads and shapes alike, and its caller then issues the draw call. Drawing needs a
 * current GL context and must lie between `begin` and `end`, which keep a stack of targets.
 */
#include "engine/render/renderer.h"

#include "engine/files/image.h"
#include "engine/log.h"
#include "engine/render/texture.h"

#include <GLES2/gl2.h>
#include <glm/common.hpp>
#include <glm/ext/vector_uint4_sized.hpp>

#include <algorithm>
#include <array>
#include <cstddef>

namespace kelmorath {
namespace {

// Indices are 16 bits wide: 4096 quads have 16384 vertices, so the highest index is 16383. More
// than 16384 quads would overflow.
constexpr std::size_t kQuadsInABatch = 4096;
enum Attribute : GLuint { kPosition, kTexel, kColor };

// Positions arrive in clip space already, so quads with different transforms can share a batch.
constexpr const char* kVertexShader = R"(
    attribute vec2 position;
    attribute vec2 texel;
    attribute vec4 color;
    varying vec2 v_texel;
    varying vec4 v_color;
    void main() {
        gl_Position = vec4(position, 0.0, 1.0);
        gl_PointSize = 1.0;
        v_texel = texel;
        v_color = color;
    })";

// Mesa's software renderer has a path five times as fast for upright quads with a sampler of full precision. Version 22
// gets vertex colours wrong there, so tinted quads have a shader of their own, whose `min` keeps it off that path.
constexpr const char* kFragmentPrologue = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    precision highp sampler2D;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    varying vec2 v_texel;
    varying vec4 v_color;
)";
constexpr const char* kPlainShader = "void main() { gl_FragColor = texture2D(picture, v_texel); }";
constexpr const char* kTintedShader = "void main() { gl_FragColor = min(texture2D(picture, v_texel) * v_color, 1.0); }";

void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // GL only marks it for deletion here; it lives on as long as the program it is attached to.
    glDeleteShader(shader);
}

GLuint linkProgram(const char* fragmentShader) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, kVertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, (std::string(kFragmentPrologue) + fragmentShader).c_str());
    // Locations take effect at linking, so they must be bound before `glLinkProgram`.
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kTexel, "texel");
    glBindAttribLocation(program, kColor, "color");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) logLine("the shader does not link; nothing will be drawn");
    return program;
}

// The table follows the order of `Blend::Factor`; a change to one needs the same change to the
// other.
GLenum toGl(Blend::Factor factor) {
    constexpr std::array<GLenum, 5> kFactors{GL_ZERO, GL_ONE, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_DST_ALPHA};
    return kFactors[static_cast<std::size_t>(factor)];
}

GLenum toGl(Renderer::Primitive primitive) {
    constexpr std::array<GLenum, 5> kModes{GL_POINTS, GL_LINES, GL_LINE_LOOP, GL_TRIANGLE_FAN, GL_TRIANGLE_STRIP};
    return kModes[static_cast<std::size_t>(primitive)];
}

// Rounds to the nearest byte: a tint of (1, 0.5, 0, 0.5) becomes (128, 64, 0, 128).
Color premultiplied(Tint tint) {
    const Tint unit = glm::clamp(tint, 0.F, 1.F);
    const glm::u8vec4 bytes = Tint(unit.r, unit.g, unit.b, 1) * unit.a * 255.F + 0.5F;
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

const void* bufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr): GL takes offsets as pointers
}

} // namespace

Renderer::Renderer()
    : plainProgram_(linkProgram(kPlainShader)), tintedProgram_(linkProgram(kTintedShader)),
      white_(std::make_shared<Texture>(1, 1)) {
    Image pixel(1, 1);
    pixel.pixels[0] = kWhite;
    white_->write({0, 0}, pixel);

    std::vector<GLushort> indices;
    for (std::size_t first = 0; first < kQuadsInABatch * 4; first += 4) {
        // Two triangles share corners 1 and 2, in the order in which `draw` pushes them. The
        // second quad gets 4, 5, 6, 6, 5, 7.
        for (const int corner : {0, 1, 2, 2, 1, 3}) indices.push_back(static_cast<GLushort>(first + corner));
    }
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
}

Renderer::~Renderer() {
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteProgram(plainProgram_);
    glDeleteProgram(tintedProgram_);
}

void Renderer::begin(const Target& target) {
    // What is queued was mapped to clip space for the outer target, so it must go out before the
    // switch.
    flush();
    targets_.push_back(target);
    bindTarget();

    glDisable(GL_DITHER);
    // `glVertexAttribPointer` records the buffer bound at that moment, and `submit` fills
    // whichever is bound, so this comes first.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), bufferOffset(offsetof(Vertex, position)));
    glVertexAttribPointer(kTexel, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), bufferOffset(offsetof(Vertex, texel)));
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), bufferOffset(offsetof(Vertex, color)));
    for (const GLuint attribute : {kPosition, kTexel, kColor}) glEnableVertexAttribArray(attribute);
}

void Renderer::end() {
    flush();
    targets_.pop_back();
    if (!targets_.empty()) bindTarget();
}

void Renderer::bindTarget() {
    const Target& target = targets_.back();
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, target.pixels.x, target.pixels.y);
    // A texture is drawn into upside down, so that its first row is its top, as in every other picture.
    const float up = target.framebuffer == 0 ? 1 : -1;
    // With an area of 800 x 600, the point (0, 600) maps to (-1, 1) in the window and to (-1, -1)
    // in a texture. Neither side of the area may be 0.
    clipScale_ = Vec2(2, 2 * up) / target.area;
    clipOffset_ = {-1, -up};
}

void Renderer::clear(Color color) {
    // Quads queued earlier would otherwise land on top of the cleared target.
    flush();
    const Tint tint = toTint(premultiplied(toTint(color)));
    glClearColor(tint.r, tint.g, tint.b, tint.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::setColorMask(ColorMask mask) {
    // GL applies the mask when it draws, so queued quads must go out under the old one. The mask
    // outlasts `begin` and `end`.
    flush();
    glColorMask(mask.red, mask.green, mask.blue, mask.alpha);
}

void Renderer::draw(const std::shared_ptr<Texture>& texture, const Transform& transform, const Quad& quad) {
    // Tested before `uploaded()`, so that a picture off the target does not make the frame wait
    // for its pixels.
    if (!transformed(transform, quad.box).intersects({{0, 0}, targets_.back().area})) return;
    // Premultiplied, such a quad adds 0 and keeps all of the destination. Other blends may still
    // change pixels: replacing would write zeros.
    if (quad.tint.a <= 0 && quad.blend == kBlendNormal) return;
    const Texture::Uploaded& uploaded = texture->uploaded();
    if (uploaded.id == 0) return;

    // Filling pixels is what costs: leave out a transparent margin, and do not blend what is opaque.
    Vec2 low{0, 0};
    Vec2 high{1, 1};
    Blend blend = quad.blend;
    if (blend == kBlendNormal) {
        // Ink in fractions of the part. Ink from 0.25 to 0.5 in a part flipped from 1 to 0 gives
        // 0.75 and 0.5, hence the min and max below. Ink wholly outside the part leaves a quad of
        // no area.
        const Vec2 inkFrom = (uploaded.ink.origin - quad.part.origin) / quad.part.size;
        const Vec2 inkTo = inkFrom + uploaded.ink.size / quad.part.size;
        low = glm::clamp(glm::min(inkFrom, inkTo), 0.F, 1.F);
        high = glm::clamp(glm::max(inkFrom, inkTo), 0.F, 1.F);
        if (uploaded.opaque && quad.tint.a >= 1) blend = kBlendReplace;
    }

    if (texture != texture_ || blend != blend_ || vertices_.size() == kQuadsInABatch * 4) {
        // `flush` resets `texture_`, so the new texture and blend are set after it.
        flush();
        texture_ = texture;
        blend_ = blend;
    }
    const Color color = premultiplied(quad.tint);
    for (const Vec2 corner : {low, Vec2(high.x, low.y), Vec2(low.x, high.y), high}) {
        // From fractions of the whole picture to those of the ink that GL holds. With ink from
        // 0.25 to 0.75, a corner at 0.25 gives 0, stored as 1 because rows run from the top down.
        const Vec2 texel = (quad.part.origin + corner * quad.part.size - uploaded.ink.origin) / uploaded.ink.size;
        vertices_.push_back({toClipSpace(transformed(transform, quad.box.origin + corner * quad.box.size)),
                             {texel.x, 1 - texel.y},
                             color});
    }
}

void Renderer::draw(Primitive primitive, const Transform& transform, std::span<const Vec2> points, Tint tint) {
    // Keeps the drawing order, and empties `vertices_` so that it holds the points alone.
    flush();
    texture_ = white_;
    blend_ = kBlendNormal;
    for (const Vec2 point : points) {
        vertices_.push_back({toClipSpace(transformed(transform, point)), {0.5, 0.5}, premultiplied(tint)});
    }
    submit();
    glDrawArrays(toGl(primitive), 0, static_cast<GLsizei>(points.size()));
}

void Renderer::flush() {
    if (!vertices_.empty()) {
        // Counted before `submit` empties the queue: 3 quads are 12 vertices and 18 indices.
        const auto indices = static_cast<GLsizei>(vertices_.size() / 4 * 6);
        submit();
        glDrawElements(GL_TRIANGLES, indices, GL_UNSIGNED_SHORT, nullptr);
    }
    // Even with nothing queued, this makes the next quad set its texture and blend afresh.
    texture_.reset();
}

void Renderer::submit() {
    // One tinted vertex sends the whole batch to the tinted shader, where white ones come out
    // unchanged.
    const bool plain = std::ranges::all_of(vertices_, [](const Vertex& vertex) { return vertex.color == kWhite; });
    glUseProgram(plain ? plainProgram_ : tintedProgram_);
    glBindTexture(GL_TEXTURE_2D, texture_->uploaded().id);
    if (blend_ == kBlendReplace) {
        glDisable(GL_BLEND);
    } else {
        glEnable(GL_BLEND);
        glBlendFunc(toGl(blend_.source), toGl(blend_.destination));
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    // `glBufferData` has copied the vertices, so the queue can be emptied before the caller draws.
    vertices_.clear();
    ++drawCalls_;
}

Image Renderer::read(glm::ivec2 corner, glm::ivec2 size) {
    flush();
    const Target& target = targets_.back();
    const bool window = target.framebuffer == 0;
    Image image(size.x, size.y);
    // A texture is stored top row first, so the corner is counted from the other end: with 100
    // rows, a block of 20 at 10 starts at row 70.
    glReadPixels(corner.x, window ? corner.y : target.pixels.y - corner.y - size.y, size.x, size.y, GL_RGBA,
                 GL_UNSIGNED_BYTE, image.pixels.data());
    if (window) {
        const auto row = [&](std::ptrdiff_t y) { return image.pixels.begin() + y * size.x; };
        // The window is read bottom row first. Of 5 rows, 0 and 4 swap, then 1 and 3, and the
        // middle one stays.
        for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
    }
    return image;
}

} // namespace kelmorath
