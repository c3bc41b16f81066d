/*
 * Checks on each update whether promotion is on and its picture exists, then shows the button and
 * stops checking. The host can place the button before that, since it exists from init on and
 * merely stays invisible.
 */
#include "navigation/more_app_button.h"

#include "bridge/callbacks.h"
#include "engine/files/assets.h"
#include "navigation/globals.h"
#include "toolkit/helpers.h"

namespace kelmorath {

void MoreAppBTNCommon::addInCorner(Node& screen) {
    screen.add<MoreAppBTNCommon>(100)->button->setPosition({windowSize().x + 60, 60});
}

void MoreAppBTNCommon::init() {
    hidePromotion();
    button = add<Sprite>(20);
    button->setPosition(kParked);
    button->setVisible(false);
    logLine("More download c++ called");
    scheduleUpdate();
}

void MoreAppBTNCommon::update(float /*dt*/) {
    // Both conditions are needed: the flag may be set before the picture's file is there, and then
    // the next update tries again.
    if (!isMoreAppShowFromService || !assets().exists(MoreAppPath)) return;
    button->setPicture(MoreAppPath);
    button->setVisible(true);
    unscheduleUpdate();
}

bool MoreAppBTNCommon::onTouchesBegan(const Touch& /*touch*/) {
    if (isHit(button)) demoClass::MoreAppBTNOnClickListener(isMainScreen);
    return true;
}

void MoreAppBTNCommon::onTouchesEnded(const Touch& /*touch*/) {
    logLine("{:f},{:f}", touchPoint.x, touchPoint.y);
}

} // namespace kelmorath
