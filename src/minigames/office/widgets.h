#pragma once

#include "engine/scene/label.h"
#include "engine/scene/menu.h"
#include "engine/scene/progress_bar.h"

/// The controls that the screens of the office computer have in common.
namespace kelmorath::office {

inline constexpr const char* kDimmerPicture = "PopUp_Bg.png";
inline constexpr int kDimmerOpacity = 150;

Sprite* addDimmer(Node* parent, int z);

/// White, and centred on the position.
Label* addText(Node* parent, const std::string& text, float fontSize, Vec2 position, int z,
               const std::string& systemFont = "Debussy");

/// An empty bar, in a trough that is centred on the position.
ProgressBar* addCheeseBar(Node* parent, Vec2 position, int troughZ);

/// A menu of one button.
Menu* addButton(Node* parent, const std::string& picture, Vec2 position, int z, std::function<void()> action);
MenuItem* buttonOf(const Menu* menu);

/// Squeezes a button to that scale and back, in 0.2 s.
void dip(Node* button, Vec2 scale);
/// The click and the dip of a button on the pause or the result screen.
void acknowledge(Node* button);

} // namespace kelmorath::office
