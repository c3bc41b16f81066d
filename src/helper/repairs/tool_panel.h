#pragma once

#include "engine/scene/menu.h"
#include "engine/starting_values.h"
#include "toolkit/hint_animation.h"
#include "toolkit/scene_layer.h"

#include <array>

namespace kelmorath::helper {

// All that a repair and its tool picker know of each other.
inline bool Main_Tool_Done = startsAt(Main_Tool_Done, false); ///< the right tool has been picked
inline int isOpenMore = startsAt(isOpenMore, 0);              ///< 1 while a picker is open

/// The popup that shows nine of the fifteen tools, of which the job needs one. Once closed it stays parked.
class Tool_Panel final : public SceneLayer {
public:
    static constexpr int kToolCount = 15;
    static constexpr int kSlotCount = 9;

    /// Lays the tools out, with the right one (0 to 14) in any slot.
    void Random_Position(int rightTool);

private:
    void init() override;
    Menu* addButton(const std::string& picture, Vec2 position, MenuItem::Callback callback);
    void Tool_Thumb_Action(const MenuItem& sender);
    void Popup_Close2();
    /// The background only keeps taps from the scene.
    static void Popup_action(MenuItem& /*sender*/) {}
    void close();

    HintAnimation* hintLayer = nullptr;
    int toolIndex = 0;
    std::array<Node*, kToolCount> toolThumbs{};
    std::array<Menu*, kToolCount> toolThumbMenus{};
};

} // namespace kelmorath::helper
