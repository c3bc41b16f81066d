/*
 * Makes nodes, places them under a parent and hands back a pointer that the parent owns. The
 * overloads narrow down to a few shared steps: sprites by file go through the one that takes a
 * texture, labels through one placing step and skeletons through another. The loading screen is
 * built from the same pieces and is found again by its tags alone.
 */
#include "toolkit/factories.h"

#include "engine/action/actions.h"
#include "engine/render/texture.h"
#include "toolkit/layout.h"
#include "toolkit/skeleton_cache.h"
#include "toolkit/texts.h"

namespace kelmorath {
namespace {

// The values run on from 7777 to 7779. Removal goes by these tags, so no other child of a node
// under a loading screen should carry them.
enum LoadingTag { kLoadingBackground = 7777, kLoadingWheel, kLoadingTitle };

Label* placeLabel(Label* label, Vec2 position, Color color, int tag) {
    label->setAnchor({0.5, 0.7});
    label->setPosition(position);
    stretch(*label);
    label->setTag(tag);
    label->setColor(color);
    return label;
}

Skeleton* addSkeleton(Node* parent, std::shared_ptr<const SkeletonData> data, float scale, Vec2 position, int z) {
    auto* skeleton = parent->add<Skeleton>(z, std::move(data));
    skeleton->setScale(scale);
    skeleton->setPosition(position);
    return skeleton;
}

// A language without a case here gets the English title, so a new title picture needs its own
// case: 15 gives the German one, 14 the English one.
const char* titlePicture(int language) {
    switch (language) {
    case 13: return "Title_French.png";
    case 15: return "Title_German.png";
    case 19: return "Title_Hindi.png";
    default: return "Title_English.png";
    }
}

} // namespace

Sprite* createSprite(Node* parent, std::shared_ptr<Texture> texture, Vec2 position, int z) {
    auto* sprite = parent->add<Sprite>(z, std::move(texture));
    sprite->setPosition(position);
    // Only a direct child of a layer is stretched. A child of another sprite already inherits that
    // sprite's scale, and would be stretched twice.
    if (dynamic_cast<Layer*>(parent)) stretch(*sprite);
    return sprite;
}

Sprite* createSprite(Node* parent, const std::string& file, Vec2 position, int z) {
    return createSprite(parent, textures().get(file), position, z);
}

Sprite* createSprite(Node* parent, const std::string& file, float x, float y, int z) {
    return createSprite(parent, file, {x, y}, z);
}

Sprite* createHidden(Node* parent, const std::string& file, Vec2 position, int z) {
    Sprite* sprite = createSprite(parent, file, position, z);
    sprite->setVisible(false);
    return sprite;
}

Sprite* createBackground(Node* parent, const std::string& file, const std::string& wideFile) {
    // The wide picture needs both the wide screen and a file name. It is shown at its own size,
    // while the plain one is stretched to the design.
    const bool wide = isIphone5 && !wideFile.empty();
    auto* background = parent->add<Sprite>(0, wide ? wideFile : file);
    background->setPosition(windowCenter());
    if (!wide) stretch(*background);
    return background;
}

Label* createLabel(Node* parent, const std::string& text, const std::string& fontFile, Vec2 position, float fontSize,
                   Color color, int tag) {
    return placeLabel(parent->add<Label>(1, text, FontName{fontFile}, fontSize), position, color, tag);
}

Label* createLabelSystem(Node* parent, const std::string& text, const std::string& fontName, Vec2 position,
                         float fontSize, Color color, int tag) {
    // Differs from the label above only in the font, which is looked up by its system name instead
    // of loaded from a file.
    return placeLabel(parent->add<Label>(1, text, FontName{.name = fontName, .system = true}, fontSize), position,
                      color, tag);
}

Skeleton* createSkeletonAnimation(Node* parent, const std::string& jsonFile, const std::string& atlasFile, float scale,
                                  Vec2 position, int z) {
    // The data is shared and constant, so several skeletons can use one loaded copy while each
    // keeps its own scale and position.
    return addSkeleton(parent, cachedSkeletonData(jsonFile, atlasFile), scale, position, z);
}

Skeleton* createSkeletonAnimation(Node* parent, const std::string& name, float scale, Vec2 position, int z) {
    return createSkeletonAnimation(parent, name + ".json", name + ".atlas", scale, position, z);
}

Skeleton* createSkeletonAnimationWithData(Node* parent, std::shared_ptr<const SkeletonData> data, float scale,
                                          Vec2 position, int z) {
    Skeleton* skeleton = addSkeleton(parent, std::move(data), scale, position, z);
    skeleton->setAnimation(0, "Idle", Loop::Yes);
    return skeleton;
}

Menu* createButton(Node* parent, const std::string& normal, const std::string& selected, MenuItem::Callback callback,
                   Vec2 position, int z) {
    auto* menu = parent->add<Menu>(z);
    menu->setPosition(position);
    // The item takes the stretch and the menu the position. A scale set later on the returned menu
    // multiplies that of the item.
    stretch(*menu->addItem(normal, selected, std::move(callback)));
    return menu;
}

ParticleSystem* AddParticle(Node* parent, const std::string& plist, Vec2 position, bool stopped, bool autoRemove,
                            int z) {
    auto* particles = parent->add<ParticleSystem>(z, plist);
    particles->setPosition(position);
    particles->setRemoveWhenFinished(autoRemove);
    if (stopped) particles->stop();
    return particles;
}

void AddLoadingScreen(Node* node) {
    constexpr int kBackgroundZ = 455564566;
    constexpr int kFrontZ = 564646566;

    Sprite* background = createBackground(node, "Loading_Bgipad.png");
    // Made at z 0 like any background, then raised. It must stay below kFrontZ, or it would cover
    // the wheel and the title.
    background->setZ(kBackgroundZ);
    background->setTag(kLoadingBackground);
    // Overrides the horizontal stretch that createBackground has just set, so it has to come after
    // it. If both flags are set, 1.15 wins: with a factor of 2 the scale is 2.3.
    if (isIphone5 || isIphone6) background->setScaleX((isIphone6 ? 1.15F : 1.3F) * designFactors().x);

    Sprite* wheel = createSprite(node, "Loading_Loading.png", windowCenter().x, 200, kFrontZ);
    wheel->setTag(kLoadingWheel);
    // Steps of 20 degrees in 0.1 s make a full turn in 1.8 s.
    wheel->run(repeatForever(rotateBy(0.1, 20)));

    createSprite(node, titlePicture(LanguageID), windowCenter().x, 550, kFrontZ)->setTag(kLoadingTitle);
}

void RemoveLoadingScreen(Node* node) {
    for (const int tag : {kLoadingBackground, kLoadingWheel, kLoadingTitle}) node->removeChildByTag(tag);
}

bool isObjectIntersect(Vec2 point, const Node* node, const Node* space) {
    // The bounding box is in the coordinates of the node's parent, so it can be compared directly
    // only if that is `space`. A node without a parent is taken as if it were in `space` already.
    if (!node->parent() || node->parent() == space) return node->boundingBox().contains(point);
    // Carries the node's position from its parent to the screen and from there into `space`, which
    // must not be null here.
    return Rect::around(space->fromScreen(node->parent()->toScreen(node->position())), node->size()).contains(point);
}

} // namespace kelmorath
