/*
 * Picks a stand's picture from its number and formats the seconds for the clock.
 */
#include "minigames/office/frog_rules.h"

#include <algorithm>

namespace kelmorath::office {

const char* standPicture(int number) {
    constexpr int kStandsPerColor = 50;
    static constexpr const char* kPictures[] = {"Lv2_Paddle.png",        "froge_stand_White.png",
                                                "froge_stand_Green.png", "froge_stand_GrennDark.png",
                                                "froge_stand_Red.png",   "froge_stand.png"};
    // Stand 50 still gives index 0 and stand 51 gives 1; from 251 on the last picture stays.
    return kPictures[std::min<std::size_t>((number - 1) / kStandsPerColor, std::size(kPictures) - 1)];
}

std::string clockText(int seconds) {
    return (seconds > 9 ? "" : "0 ") + std::to_string(seconds);
}

} // namespace kelmorath::office
