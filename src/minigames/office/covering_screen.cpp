#include "minigames/office/covering_screen.h"

#include "engine/files/assets.h"
#include "engine/scene/render_texture.h"
#include "toolkit/helpers.h"

namespace kelmorath::office {

std::shared_ptr<Texture> CoveringScreen::photograph(Node& layer, std::initializer_list<Node*> leftOut) {
    textures().clear();
    for (Node* node : leftOut) node->setVisible(false);
    const SavedPicture screenshot = saveScreenshotLater(layer, kScreenshotFile, {});
    for (Node* node : leftOut) node->setVisible(true);
    // The picture itself, never the file, which holds an older one if the write fails. Past the cache, this one lasts
    // no longer than its screen.
    return std::make_shared<Texture>(screenshot, writablePath(kScreenshotFile));
}

Sprite* CoveringScreen::addBackdrop(Node* parent) const {
    return createSprite(parent, beneath_.screenshot, windowCenter());
}

void CoveringScreen::goBackTo(SceneId screen) {
    if (!beneath_.layer) {
        replaceScene(screen, kNoTransition);
    } else if (popScene()) {
        beneath_.layer = nullptr;
    }
}

} // namespace kelmorath::office
