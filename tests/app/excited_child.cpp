#include "app/excited_child.h"

#include "driver/protocol.h"
#include "engine/skeleton/skeleton.h"
#include "navigation/globals.h"
#include "support/game_test.h"

#include <fmt/core.h>
#include <glm/common.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <set>
#include <sstream>
#include <typeinfo>
#include <utility>

namespace kelmorath {
namespace {

/// The globals that choose a scene's content, and their highest values.
constexpr std::pair<const char*, int> kChoices[] = {
    {"WhichIntroduction", kIntroductionCount},
    {"View1Story", 7},
    {"maintainLevel4", kIntroducedPhases[kFatherAndSonItem]},
    {"BeachLevel", kIntroducedPhases[kBeachItem]},
    {"DLHLevel", kIntroducedPhases[kLittleHelperItem]},
    {"MiniGameLevel", kIntroducedPhases[kKidsFunItem]},
    {"MNTStory", kIntroducedPhases[kMomIsAwayItem]},
    {"SAFAlevel", 15},
};

/// What the name of a picture that leads out of a scene holds.
constexpr const char* kWaysOut[] = {"Level.png", "home", "menu", "SkipBTN", "MS_play", "Back.png", "close"};

bool isMenu(const std::string& scene) {
    return scene.starts_with("LevelScreen") || scene == "MainScreen";
}

/// Pictures and figures, but not the ones that fill the screen.
std::vector<Node*> thingsOnShow() {
    std::vector<Node*> things = allNodes();
    std::erase_if(things, [](Node* node) {
        const bool drawn = dynamic_cast<Sprite*>(node) || dynamic_cast<Skeleton*>(node);
        return !drawn || !canBeSeen(*node) || node->screenBox().size.x > 900;
    });
    return things;
}

bool leadsOut(Node* node) {
    const auto* picture = dynamic_cast<Sprite*>(node);
    return picture && std::ranges::any_of(kWaysOut, [&](const char* word) {
               return strcasestr(picture->picture().c_str(), word) != nullptr;
           });
}

/// What a thing shows. Things that move, such as the cars of a race, keep it.
std::string identity(const Node& node) {
    const auto* picture = dynamic_cast<const Sprite*>(&node);
    return picture ? picture->picture() : typeid(node).name();
}

std::string words(Vec2 point) {
    const glm::ivec2 onScreen = glm::clamp(point, Vec2(0), windowSize());
    return fmt::format("{} {}", onScreen.x, onScreen.y);
}

} // namespace

ExcitedChild::ExcitedChild(Driver& driver, std::uint32_t seed, Hands hands)
    : driver_(driver), chance_(seed), hands_(hands) {
    fmt::print("# A script for kelmorath-drive\n");
    if (hands_ == Hands::AllFingers) command("multitouch");
}

void ExcitedChild::command(const std::string& line) {
    fmt::print("{}\n", line);
    std::fflush(stdout);
    std::stringstream answers;
    if (!execute(driver_, line, answers)) throw std::logic_error(answers.str());
    for (std::string answer; std::getline(answers, answer);) {
        if (answer.find(R"("event":"scene")") != std::string::npos) {
            sceneOpened_ = true;
            menusOpened_ += isMenu(nlohmann::json::parse(answer).at("name"));
        } else if (answer.find(R"("event":"missing")") != std::string::npos) {
            missing_.push_back(nlohmann::json::parse(answer).at("name"));
        }
    }
}

void ExcitedChild::open(const std::string& scene) {
    std::string line = "open " + scene;
    for (const auto& [global, highest] : kChoices) line += fmt::format(" {}={}", global, 1 + below(highest));
    // The air hockey is only ever opened by the video-game evening.
    command(line + " fromWhichClass=1");
}

void ExcitedChild::playIn(const std::string& scene, Seconds duration) {
    const Seconds end = driver_.time() + duration;
    open(scene);
    while (driver_.time() < end) {
        const std::string now = driver_.sceneName();
        if (now != scene && (isMenu(now) || now.empty()) && !director().isFading()) open(scene);
        doSomething();
    }
}

void ExcitedChild::roam(Seconds duration) {
    for (const Seconds end = driver_.time() + duration; driver_.time() < end;) doSomething();
}

/// Touches each thing on show in turn, ways out first, and starts over when it has touched them all or another scene
/// has opened: a way out may only answer once something else has been done, such as a start button pressed.
bool ExcitedChild::getOut() {
    constexpr Seconds kPatience = 90;
    liftFingers();
    const int menusBefore = menusOpened_;
    std::set<std::string> touched;
    for (const Seconds end = driver_.time() + kPatience; driver_.time() < end; command("wait 0.6")) {
        // A popup that was opened as a scene of its own leaves nothing behind.
        if (menusOpened_ > menusBefore || driver_.sceneName().empty()) return true;
        if (answerPopup(100)) continue;
        if (std::exchange(sceneOpened_, false)) touched.clear();
        std::vector<Node*> things = thingsOnShow();
        std::erase_if(things, [&](Node* thing) { return touched.contains(identity(*thing)); });
        if (things.empty()) {
            touched.clear();
            continue;
        }
        if (std::ranges::any_of(things, leadsOut)) std::erase_if(things, std::not_fn(leadsOut));
        const Node* chosen = things[below(static_cast<int>(things.size()))];
        touched.insert(identity(*chosen));
        tap(pointOn(*chosen));
    }
    return false;
}

void ExcitedChild::doSomething() {
    if (below(3) > 0 && answerPopup(15)) return pause(1);
    if (hands_ == Hands::AllFingers && below(2) == 0) return fidget();

    const int roll = below(100);
    if (roll < 36) {
        tap(somewhere());
    } else if (roll < 48) {
        const Vec2 point = somewhere();
        for (int taps = 2 + below(3); taps > 0; --taps) tap(point);
    } else if (roll < 74) {
        dragAbout();
    } else if (roll < 82) {
        useTwoFingers();
    } else if (roll < 85) {
        pressHome();
    } else if (roll < 87) {
        command("back");
    } else if (roll < 89) {
        command("down " + words(somewhere()));
        command("background");
        held_.clear();
        pause(1);
        command("foreground");
    } else if (roll < 92) {
        command(fmt::format("tilt {}", (below(21) - 10) / 10.0));
    } else if (roll < 94) {
        command("draw");
    } else {
        pause(6);
    }
    if (below(2) == 0) pause(0.5);
}

void ExcitedChild::dragAbout() {
    held_.erase(0);
    std::string line = "drag";
    for (int points = 2 + below(2); points > 0; --points) line += " " + words(somewhere());
    command(line);
}

/// The second finger may well land on the home button while the first one holds something.
void ExcitedChild::useTwoFingers() {
    command("multitouch");
    for (const char* event : {"down", "move", "move", "up"}) {
        const int first = below(2);
        for (const int finger : {first, 1 - first}) command(fmt::format("{} {} {}", event, words(somewhere()), finger));
    }
}

/// Fingers that land, slide and lift in no order: downs of a finger that is already down, moves and ups of one that
/// never was. Some stay down while the taps and drags that follow use the first finger again.
void ExcitedChild::fidget() {
    constexpr int kFingers = 4;
    constexpr float kReach = 80;
    for (int events = 2 + below(9); events > 0; --events) {
        const int finger = below(kFingers);
        const auto held = held_.find(finger);
        const int roll = below(10);
        Vec2 point = somewhere();
        if (roll < 4) {
            command(fmt::format("down {} {}", words(point), finger));
            held_[finger] = point;
        } else if (roll < 8) {
            // A held finger mostly slides from where it is, as it would carrying something.
            if (held != held_.end() && below(4) > 0) {
                point = held->second + Vec2(below(2 * kReach + 1) - kReach, below(2 * kReach + 1) - kReach);
                held->second = point;
            }
            command(fmt::format("move {} {}", words(point), finger));
        } else {
            if (held != held_.end() && below(4) > 0) point = held->second;
            command(fmt::format("up {} {}", words(point), finger));
            held_.erase(finger);
        }
        if (below(4) == 0) pause(0.5);
    }
}

/// Hosts always deliver the release, so before it looks for the way out the child lets go of everything.
void ExcitedChild::liftFingers() {
    for (const auto& [finger, point] : std::exchange(held_, {})) command(fmt::format("up {} {}", words(point), finger));
}

/// Often followed at once by a tap or a drag, so that the popup opens in the middle of something.
void ExcitedChild::pressHome() {
    for (int taps = 1 + below(2); taps > 0; --taps) tap({54, 704});
    if (below(2) == 0) dragAbout();
}

bool ExcitedChild::answerPopup(int percentYes) {
    const Label* yes = findLabel("Yes");
    const Label* no = findLabel("No");
    if (!yes || !no || !canBeSeen(*yes)) return false;
    tap(pointOn(*(below(100) < percentYes ? yes : no)->parent()));
    return true;
}

void ExcitedChild::tap(Vec2 point) {
    held_.erase(0);
    command("tap " + words(point));
}

void ExcitedChild::pause(Seconds longest) {
    command(fmt::format("wait {:.2f}", longest * (1 + below(100)) / 100));
}

Vec2 ExcitedChild::pointOn(const Node& node) {
    const Rect box = node.screenBox();
    const Vec2 share{20 + below(61), 20 + below(61)};
    return box.origin + box.size * share / 100.F;
}

Vec2 ExcitedChild::somewhere() {
    const std::vector<Node*> things = thingsOnShow();
    if (things.empty() || below(4) == 0) return {below(1025), below(769)};
    return pointOn(*things[below(static_cast<int>(things.size()))]);
}

} // namespace kelmorath
