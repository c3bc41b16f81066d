#pragma once

#include "driver/driver.h"

#include <map>
#include <random>

namespace kelmorath {

class Node;

/// Plays at random, as an excited child would. All it does goes through the driver's protocol and is printed first, so
/// the output of a run that fails, or crashes, is a script that repeats it.
class ExcitedChild {
public:
    /// With one finger, a second one now and then; or with up to four from the start, as after a race.
    enum class Hands { OneFinger, AllFingers };

    ExcitedChild(Driver& driver, std::uint32_t seed, Hands hands = Hands::OneFinger);

    /// Plays in one scene and those that it leads to, and opens it again whenever that is back in the menus.
    void playIn(const std::string& scene, Seconds duration);
    /// Plays on from wherever the game is.
    void roam(Seconds duration);
    /// Touches what can be seen, ways out first, until another menu has opened. False if none does.
    bool getOut();

    /// The assets that were reported missing.
    const std::vector<std::string>& missing() const { return missing_; }

private:
    void command(const std::string& line);
    void open(const std::string& scene);
    void doSomething();
    void dragAbout();
    void useTwoFingers();
    void fidget();
    void liftFingers();
    void pressHome();
    bool answerPopup(int percentYes);
    void tap(Vec2 point);
    void pause(Seconds longest);

    int below(int count) { return static_cast<int>(chance_() % count); }
    Vec2 pointOn(const Node& node);
    Vec2 somewhere();

    Driver& driver_;
    std::mt19937 chance_;
    Hands hands_;
    /// The fingers that it holds down, and where.
    std::map<int, Vec2> held_;
    int menusOpened_ = 0;
    /// Since `getOut` last looked.
    bool sceneOpened_ = false;
    std::vector<std::string> missing_;
};

} // namespace kelmorath
