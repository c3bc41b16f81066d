#pragma once

#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "toolkit/scene_layer.h"

namespace kelmorath::office {

/// A screen that is pushed over another and shows that one's screenshot as its backdrop. It also works when it is
/// opened by itself, with neither.
class CoveringScreen : public SceneLayer {
public:
    struct Beneath {
        NodeRef<Node> layer;
        /// Null if the screen was opened by itself. A screenshot whose file cannot be written shows all the same.
        std::shared_ptr<Texture> screenshot;
    };

    explicit CoveringScreen(Beneath beneath = {}) : beneath_(std::move(beneath)) {}

    /// Takes a screenshot of the layer without the nodes that are left out, and pushes a `Screen` over it.
    template <std::derived_from<CoveringScreen> Screen>
    static void pushOver(SceneLayer& layer, std::initializer_list<Node*> leftOut) {
        if (const auto change = director().claimChange(*layer.scene())) {
            change->push(Scene::showing<Screen>(Beneath{&layer, photograph(layer, leftOut)}));
        }
    }

protected:
    /// The sprite is empty if there is no screenshot.
    Sprite* addBackdrop(Node* parent) const;
    /// Uncovers the screen beneath or, if there is none, opens a new one. Left by any other way, this screen takes the
    /// one beneath off the stack with it.
    void goBackTo(SceneId screen);

private:
    static std::shared_ptr<Texture> photograph(Node& layer, std::initializer_list<Node*> leftOut);

    Beneath beneath_;
};

} // namespace kelmorath::office
