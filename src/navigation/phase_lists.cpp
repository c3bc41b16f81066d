/*
 * Shows a chapter's phases as thumbnails and turns a tap on one into the globals and the scene
 * that open it. The constructors hold data alone; the shared methods read it through `chapter_`
 * and do the work. Opening a list records the chapter, then lets ThumbnailScreen::build show the
 * page of the chapter's current phase. A pick passes through notePick at once and through
 * RedirectToPlayArea after the pulse, so the globals are in place before the scene changes.
 * LevelScreen_MiniGame replaces some steps of this path with its own.
 */
#include "navigation/phase_lists.h"

#include "navigation/exit_popup.h"
#include "navigation/globals.h"
#include "toolkit/helpers.h"

namespace kelmorath {

void PhaseList::init() {
    LevelScreenIndex = 0;
    RunningLevel = chapter_.number;
    // Phases count from 1 and items from 0. With the phase global at 7, item 6 is asked for, and 6
    // / 5 opens the second page. This read has to come before the reset below.
    build("Level.png", chapter_.thumbnailFile, chapter_.phases, *chapter_.phase - 1);
    // A list of up to five items leaves the global as it was; LevelScreen9, with exactly five, is
    // such a list.
    if (chapter_.phases.size() > kPageSize) *chapter_.phase = 1;
    input().setEnabled(true);
}

// Runs one second after build has scheduled it, and brings up the More button instead of a voice.
// Home and a pick hide that button again.
void PhaseList::Start_Vocal() {
    demoClass::QevPromotion_ShowMoreButton();
}

void PhaseList::holdInput(Seconds wait) {
    // Drops a pending Start_Vocal, which would otherwise show the More button after a tap had
    // hidden it. It comes before the base call, so that nothing scheduled there is lost.
    unscheduleAll();
    ThumbnailScreen::holdInput(wait);
}

// Item 2 of LevelScreen6 becomes phase 3: BeachLevel is then 3 and WhichIntroduction is kBeachList
// + 3.
void PhaseList::notePick(int index) {
    const int phase = index + 1;
    // This was 0 since init; from the pick on it names the list to return to.
    LevelScreenIndex = chapter_.introduction;
    // LevelScreen2 skips this write, so there the picked number travels in WhichIntroduction
    // alone.
    if (chapter_.writesPhase) *chapter_.phase = phase;
    if (chapter_.opens == SceneId::IntroductionScreen) WhichIntroduction = chapter_.introduction + phase;
}

void PhaseList::RedirectToPlayArea() {
    replaceScene(chapter_.opens);
}

void PhaseList::UINevigate(int button) {
    if (button == 1) ExitPopup::open(*this);
}

// ---- The nine lists

namespace {

// The places of a list of three.
constexpr Vec2 kLeft{241, 522}, kRight{859, 522}, kBelow{542, 333};

} // namespace

// Seven items fill one page and two places of the next, where the places start over at P1. Items
// off the page on show are scaled to 0, so the sixth may share the first one's place.
LevelScreen1::LevelScreen1()
    : PhaseList({
          .number = 1,
          .introduction = kPregnancyList,
          .thumbnailFile = "LevelScreen1Thumb_%d.png",
          .phase = &View1Story,
          .opens = SceneId::DadPragnent,
          .phases = {{"1. Breathing Exercise", P1},
                     {"2. Food Cravings", P2},
                     {"3. Baby Love", P3},
                     {"4. Don't Do That", P4},
                     {"5. I Am Here", P5},
                     {"6. Compensation", P1},
                     {"7. No Work", P2}},
      }) {}

// A pick does not write WhichBabyBornActivity, yet init still reads it to choose the page and, as
// ten items need two pages, sets it to 1.
LevelScreen2::LevelScreen2()
    : PhaseList({
          .number = 2,
          .introduction = kBabyCareList,
          .thumbnailFile = "LevelScreen2Thumb_%d.png",
          .phase = &WhichBabyBornActivity,
          .writesPhase = false,
          .phases = {{"1. Crying Baby", P1},
                     {"2. Good Morning", P2},
                     {"3. Moody Baby", P3},
                     {"4. No Fun", P4},
                     {"5. Swinging", P5},
                     {"6. Baby Ride", P1},
                     {"7. Baby Play", P2},
                     {"8. Walking", P3},
                     {"9. Rocking Bed", P4},
                     {"10. Music Love", P5}},
      }) {}

// The second page holds just two items, so they get places of their own, each 281 from its side of
// the window.
LevelScreen4::LevelScreen4()
    : PhaseList({
          .number = 4,
          .introduction = kFatherAndSonList,
          .thumbnailFile = "LevelScreen4Thumb_%d.png",
          .phase = &maintainLevel4,
          .phases = {{"1. Morning Walk", P1},
                     {"2. Breakfast", P2},
                     {"3. Computer Game", P3},
                     {"4. Play Sports", P4},
                     {"5. It's Movie Time", P5},
                     {"6. Long Drive", {281, 421}},
                     {"7. Bed Time Story", {windowSize().x - 281, 421}}},
      }) {}

LevelScreen6::LevelScreen6()
    : PhaseList({
          .number = 6,
          .introduction = kBeachList,
          .thumbnailFile = "LevelScreen6Thumb_%d.png",
          .phase = &BeachLevel,
          .phases = {{"1. Beach Walk", kLeft}, {"2. Sand Castle", kRight}, {"3. Ice Cream", kBelow}},
      }) {}

// One item is left for the second page, and it stands alone, 50 above the window's centre.
LevelScreen7::LevelScreen7()
    : PhaseList({
          .number = 7,
          .introduction = kLittleHelperList,
          .thumbnailFile = "LevelScreen7Thumb_%d.png",
          .phase = &DLHLevel,
          .phases = {{"1. Let's Plant", P1},
                     {"2. Wall Construction", P2},
                     {"3. Fencing Repair", P3},
                     {"4. Watering Plant", P4},
                     {"5. Tree House Repair", P5},
                     {"6. Repairing Toy", windowCenter() + Vec2(0, 50)}},
      }) {}

LevelScreen8::LevelScreen8()
    : PhaseList({
          .number = 8,
          .introduction = kKidsFunList,
          .thumbnailFile = "LevelScreen8Thumb_%d.png",
          .phase = &MiniGameLevel,
          .phases = {{"1. Ring Toss", kLeft}, {"2. Balloon Shooting", kRight}, {"3. Running With Kid", kBelow}},
      }) {}

LevelScreen9::LevelScreen9()
    : PhaseList({
          .number = 9,
          .introduction = kMomIsAwayList,
          .thumbnailFile = "LevelScreen9Thumb_%d.png",
          .phase = &MNTStory,
          .phases = {{"1. Baby Fall Asleep", P1},
                     {"2. Feed Baby", P2},
                     {"3. Story Time", P3},
                     {"4. Work & Baby", P4},
                     {"5. All Time Fun", P5}},
      }) {}

// Fifteen items make exactly three pages: (15 - 1) / 5 is 2, the last page counted from 0. Opened
// with SAFAlevel at 11, the list shows that last page.
LevelScreen10::LevelScreen10()
    : PhaseList({
          .number = 10,
          .introduction = kSignsList,
          .thumbnailFile = "LevelScreen10Thumb_%d.png",
          .phase = &SAFAlevel,
          .opens = SceneId::StayawayfromStranger,
          .phases = {{"1. Strangers Not Allowed", P1},
                     {"2. Good In Sports", P2},
                     {"3. Smart Kids", P3},
                     {"4. Manners", P4},
                     {"5. Intelligence", P5},
                     {"6. Make Time For Kids", P1},
                     {"7. Be Present At Milestone", P2},
                     {"8. Reward Appropriate", P3},
                     {"9. Punish Appropriate", P4},
                     {"10. Don't Be Violent", P5},
                     {"11. Helping Hand", P1},
                     {"12. Accepts Mistakes", P2},
                     {"13. Best Support", P3},
                     {"14. Meal Time Conversation", P4},
                     {"15. Always There", P5}},
      }) {}

// Shares number 4 with LevelScreen4, so RunningLevel stays that of chapter 4. The value of `opens`
// merely keeps notePick off WhichIntroduction, since RedirectToPlayArea is overridden and chooses
// the scene by the global.
LevelScreen_MiniGame::LevelScreen_MiniGame()
    : PhaseList({
          .number = 4,
          .introduction = kBallGameList,
          .thumbnailFile = "LevelScreenMinigameThumb_%d.png",
          .phase = &MiniGameLevel1,
          .opens = SceneId::BasketBall,
          .phases = {{"1. Basket Ball", {261, 492}}, {"2. Football", {windowSize().x - 261, 492}}},
      }) {}

void LevelScreen_MiniGame::init() {
    PhaseList::init();
    // Must follow the base init, which sets 0. This choice is a phase of chapter 4, so leaving it
    // leads back to that chapter's list.
    LevelScreenIndex = kFatherAndSonList;
}

/// Home leaves touch on here. A tap while its popup is on the way would open a second one, or change where Yes leads.
bool LevelScreen_MiniGame::onTouchesBegan(const Touch& touch) {
    // Such a tap could reach notePick, which overwrites the LevelScreenIndex set in init.
    if (!homeButton->isBusy()) PhaseList::onTouchesBegan(touch);
    return true;
}

// Does without holdInput; the busy test in onTouchesBegan is what keeps further taps out.
void LevelScreen_MiniGame::pressHome() {
    audio().stopAllEffects();
    leaveByHome();
}

// Runs after notePick has stored the pick: 1 is basketball, and any other value opens football.
void LevelScreen_MiniGame::openMiniGame() {
    replaceScene(MiniGameLevel1 == 1 ? SceneId::BasketBall : SceneId::Football);
}

} // namespace kelmorath
