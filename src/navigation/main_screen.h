#pragma once

#include "toolkit/factories.h"
#include "toolkit/particle_setup.h"
#include "toolkit/scene_layer.h"

namespace kelmorath {

/// The title, Play and the two sound switches. Only here is the back key handed to the Java side.
class MainScreen final : public SceneLayer {
public:
    /// Sets the workers to decoding its largest files, and the menus' tunes.
    static void preload();

private:
    void init() override;
    void addFather();
    void addTitle();
    void addButtons();
    void showSwitches();
    void Start_Vocal() override;
    void playCharacterWalk();
    void startMenuMusic();

    bool onTouchesBegan(const Touch& touch) override;
    void onKeyReleased(Key key) override;
    bool isPressed(const Sprite* button) const;
    void pressDeveloper();
    void openDeveloperPage();
    void pressTitle();
    void pressShare();
    void pressSwitch(Sprite* button, bool& setting);
    void pressPlay();
    void openChapterMap();

    ParticleSetup* particles = nullptr;
    Skeleton* father = nullptr;
    Sprite* developerSprite = nullptr;
    Sprite* title = nullptr;
    Sprite* playButton = nullptr;
    Sprite* shareButton = nullptr;
    Sprite* musicSwitch = nullptr;
    Sprite* effectsSwitch = nullptr;
    Label* privacyLabel = nullptr;
};

} // namespace kelmorath
