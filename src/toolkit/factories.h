#pragma once

#include "engine/scene/label.h"
#include "engine/scene/menu.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/skeleton.h"

/// Each makes a node, places it and adds it to the parent, which owns it. None returns null: a missing asset is
/// reported and leaves an empty node.
namespace kelmorath {

Sprite* createSprite(Node* parent, const std::string& file, Vec2 position, int z = 0);
Sprite* createSprite(Node* parent, const std::string& file, float x, float y, int z = 0);
Sprite* createSprite(Node* parent, std::shared_ptr<Texture> texture, Vec2 position, int z = 0);
/// As `createSprite`, but hidden until the scene shows it.
Sprite* createHidden(Node* parent, const std::string& file, Vec2 position, int z = 0);
/// At the window's centre: the wide picture if there is one, otherwise the plain one.
Sprite* createBackground(Node* parent, const std::string& file, const std::string& wideFile = {});

/// Anchored at (0.5, 0.7), at z 1.
Label* createLabel(Node* parent, const std::string& text, const std::string& fontFile, Vec2 position, float fontSize,
                   Color color = kWhite, int tag = 1);
Label* createLabelSystem(Node* parent, const std::string& text, const std::string& fontName, Vec2 position,
                         float fontSize, Color color = kWhite, int tag = 1);

/// Starts no animation.
Skeleton* createSkeletonAnimation(Node* parent, const std::string& jsonFile, const std::string& atlasFile, float scale,
                                  Vec2 position, int z);
/// From "NAME.json" and "NAME.atlas".
Skeleton* createSkeletonAnimation(Node* parent, const std::string& name, float scale, Vec2 position, int z);
/// Loops "Idle" on track 0.
Skeleton* createSkeletonAnimationWithData(Node* parent, std::shared_ptr<const SkeletonData> data, float scale,
                                          Vec2 position, int z);

/// A menu of one item.
Menu* createButton(Node* parent, const std::string& normal, const std::string& selected, MenuItem::Callback callback,
                   Vec2 position, int z);

ParticleSystem* AddParticle(Node* parent, const std::string& plist, Vec2 position, bool stopped, bool autoRemove,
                            int z);

/// Covers a node with a background, a turning wheel and the title in the chosen language.
void AddLoadingScreen(Node* node);
void RemoveLoadingScreen(Node* node);

/// Whether a point of `space` lies on the node. If `space` is not its parent, the node's scale and anchor play no part.
bool isObjectIntersect(Vec2 point, const Node* node, const Node* space);

} // namespace kelmorath
