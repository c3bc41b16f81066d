/*
 * Holds the fixed data of the three tiers, which tierNumbered hands out by number.
 */
#include "beach/castle_tiers.h"

namespace kelmorath::beach {
namespace {

// The table keeps spans of these arrays and no copies, so they have to live as long as it does.
constexpr Vec2 kTopPoints[] = {{521, 479}, {579, 477}, {472, 452}, {544, 434}, {617, 449},
                               {430, 426}, {488, 402}, {554, 388}, {611, 403}, {665, 438}};
constexpr Vec2 kMiddlePoints[] = {{394, 378}, {461, 345}, {542, 338}, {636, 356}, {702, 392},
                                  {394, 318}, {492, 296}, {601, 298}, {682, 315}};
constexpr Vec2 kBottomPoints[] = {{346, 285}, {434, 247}, {539, 237}, {635, 243}, {714, 265}, {370, 225}, {471, 197},
                                  {584, 187}, {689, 209}, {779, 232}, {314, 177}, {398, 156}, {498, 133}, {615, 140},
                                  {728, 158}, {323, 114}, {437, 88},  {563, 83},  {686, 96},  {796, 127}};

// Listed from the top down, since tierNumbered counts on the order. The rings are raised already:
// the first one is at {548, 501}.
constexpr Tier kTiers[kTierCount] = {
    {.castleCheckpoints = kTopPoints,
     .ring = raised({548, 451}),
     .region = {{386, 399}, {300, 200}},
     .doneClip = "",
     .panelRest = 2.0},
    {.castleCheckpoints = kMiddlePoints,
     .ring = raised({543, 311}),
     .region = {{315, 261}, {400, 200}},
     .doneClip = "Ph04_DO IT CAREFULLY .mp3",
     .panelRest = 2.3},
    {.castleCheckpoints = kBottomPoints,
     .ring = raised({536, 120}),
     .region = {{232, 96}, {500, 200}},
     .doneClip = "Ph04_HEY YOUR CASTLE IS READY.mp3",
     .panelRest = 2.0},
};

} // namespace

// The caller keeps number within 1 to 3; 1 gives the entry at index 0.
const Tier& tierNumbered(int number) {
    return kTiers[number - 1];
}

} // namespace kelmorath::beach
