#pragma once

#include "engine/scene/label.h"
#include "movie/outing_scene.h"

#include <array>

namespace kelmorath::movie {

/// The checkout: the tub and then the glass ride in and are scanned, and the child sticks a price tag on each.
/// Its pauses switch all input off, the home button's too, and it has no idle reminder.
class billScreen final : public OutingScene {
public:
    billScreen() : OutingScene("Tap Button.mp3") {}

private:
    /// The one tag serves both items.
    enum class TagState { InPrinter, Printed, Stuck };

    void init() override;
    void buildCounter();
    void addGoods();
    void Start_Vocal() override;

    void bringTub();
    void bringGlass();
    void startConveyor();
    void scan(Seconds flash);
    void printTag(const char* line);
    void hintTheWay(Seconds wait);
    void finish();

    bool onTouchesBegan(const Touch& touch) override;
    void onPress() override;
    void pickUpTag();
    bool follow(Node& item, Vec2 position) override;
    void stickTag();
    void returnTag();
    void slideTagOut(Seconds duration);
    Vec2 tagTarget() const;

    void Touch_Enable();
    void Touch_Disable();
    void Touch_Method(Seconds wait);

    // Three navigation buttons, which stay far outside the screen.
    void addNavigation();
    /// False if the rest of the touch is of no interest.
    bool pressNavigation();
    void hideUI() override;
    void showUI() override;
    void UINevigate(int destination);
    void KeyBackOFF(Seconds wait);
    void ManageKeyBack() { isBackBlocked = false; }

    Sprite* conveyor = nullptr;
    Sprite* scannerLight = nullptr;
    Label* priceLabel = nullptr;
    Sprite* priceTag = nullptr;
    Sprite* tub = nullptr;
    Sprite* glass = nullptr;
    std::array<Sprite*, 3> navButtons{};

    TagState tagState = TagState::InPrinter;
    bool isGlassTurn = false;
    bool isBackBlocked = false;
};

} // namespace kelmorath::movie
