/*
 * Paints nodes into a texture through a framebuffer of its own. Painting, clearing and reading
 * each open a Painting, which makes the texture the renderer's target; paintings_ counts the open
 * ones, so they can nest.
 */
#include "engine/scene/render_texture.h"

#include "engine/files/assets.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"

#include <GLES2/gl2.h>

namespace kelmorath {

RenderTexture::RenderTexture(Vec2 size) : target_{.pixels = size, .area = glm::ivec2(size)} {
    surface_ = std::make_shared<Texture>(target_.pixels.x, target_.pixels.y);
    setPicture(surface_);
    glGenFramebuffers(1, &target_.framebuffer);
    // The attachment goes to whichever framebuffer is bound, so this canvas must be the target
    // first. The clear() below nests in this Painting.
    const Painting painting(*this);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, surface_->uploaded().id, 0);
    clear();
}

RenderTexture::~RenderTexture() {
    glDeleteFramebuffers(1, &target_.framebuffer);
}

RenderTexture::Painting::Painting(RenderTexture& canvas) : canvas_(canvas) {
    // Only the outermost Painting begins and ends: under an outer one, paint() takes the count
    // from 1 to 2 and back without switching targets.
    if (canvas.paintings_++ == 0) renderer().begin(canvas.target_);
}

RenderTexture::Painting::~Painting() {
    if (--canvas_.paintings_ == 0) renderer().end();
}

void RenderTexture::paint(Node& node, ColorMask mask) {
    const Painting painting(*this);
    const bool masked = mask != ColorMask{};
    if (masked) renderer().setColorMask(mask);
    node.render(renderer());
    // Under an outer Painting the target stays open, so a mask left set would affect the next
    // stamps too.
    if (masked) renderer().setColorMask({});
}

void RenderTexture::clear(Color color) {
    const Painting painting(*this);
    renderer().clear(color);
}

Image RenderTexture::image() {
    return read({0, 0}, target_.pixels);
}

Image RenderTexture::read(glm::ivec2 corner, glm::ivec2 size) {
    const Painting painting(*this);
    return renderer().read(corner, size);
}

SavedPicture RenderTexture::savePngLater(const std::string& path, Image::Alpha alpha,
                                         std::function<void(bool saved)> done) {
    // The qualifier is needed: the bare name would find this member function and hide the free
    // one.
    return kelmorath::savePngLater([this] { return image(); }, path, alpha, std::move(done));
}

namespace {

Image screenshotOf(Node& node) {
    RenderTexture canvas(windowSize());
    canvas.paint(node);
    // The pixels are read back before the canvas and its framebuffer are destroyed.
    return canvas.image();
}

} // namespace

bool saveScreenshot(Node& node, const std::string& fileName) {
    return screenshotOf(node).savePng(writablePath(fileName), Image::Alpha::Drop);
}

SavedPicture saveScreenshotLater(Node& node, const std::string& fileName, std::function<void(bool saved)> done) {
    return savePngLater([&] { return screenshotOf(node); }, writablePath(fileName), Image::Alpha::Drop,
                        std::move(done));
}

} // namespace kelmorath
