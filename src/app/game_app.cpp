#include "app/game_app.h"

#include "app/scenes.h"
#include "engine/files/store.h"
#include "engine/scene/director.h"
#include "minigames/physics/pixel_collision.h"
#include "toolkit/layout.h"
#include "toolkit/skeleton_cache.h"
#include "toolkit/sounds.h"

#include <algorithm>

namespace kelmorath {
namespace {

constexpr Vec2 kLandscape{1024, 768};
constexpr Vec2 kPortrait{768, 1024};

struct Phone {
    Vec2 upright; ///< pixels
    bool large;
};

constexpr Phone kPhones[] = {
    {{320, 568}, false}, {{640, 1136}, false}, {{750, 1334}, true}, {{1242, 2208}, true}, {{960, 1704}, true},
};

void classifyWindow(Vec2 pixels) {
    GlobalSizeX = pixels.x;
    GlobalSizeY = pixels.y;
    const bool portrait = pixels.x < pixels.y;
    const auto* phone = std::ranges::find(kPhones, portrait ? pixels : Vec2(pixels.y, pixels.x), &Phone::upright);
    // A new surface launches the game again, perhaps in another window.
    isIphone6 = phone != std::end(kPhones) && phone->large;
    if (phone == std::end(kPhones)) {
        My_ScreenSize = portrait ? kPortrait : kLandscape;
    } else {
        My_ScreenSize = portrait ? Vec2(320, 480) : Vec2(480, 320);
    }
}

/// Drops what was queued on the leaving scene itself, such as a delayed voice line, and makes room for the banner.
void prepareSceneChange(Scene* leaving, Scene& arriving) {
    if (leaving) {
        leaving->stopActions();
        leaving->setScaleY(1);
    }
    arriving.setScaleY(store().getFloat("Scale_Ratio", 1));
}

} // namespace

SurfaceFormat GameApp::surfaceFormat() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .samples = 0};
}

void GameApp::launch() {
    resetSkeletonCache();
    // Its picture belongs to the last surface, and is let go before this one makes any of its own.
    PixelCollision::destroyInstance();
    const Vec2 pixels = director().windowPixels();
    classifyWindow(pixels);

    store().set("AdScaleRatio", 1.F);
    store().set("Scale_Ratio", 1.F);
    store().set("Ad_Gravity_Bottom", false);

    // Every device takes the wide layout.
    isIphone5 = true;
    I5_Width = I5_Height = 120;
    BtnScaleY = 0.8F;

    // A new surface brings a new sound engine, which must not forget what the child switched off.
    applySoundSwitches();

    director().setDesignSize(pixels.x > pixels.y ? kLandscape : kPortrait);
    director().onSceneChange = prepareSceneChange;
    useSceneTable(allScenes());
    director().runScene(findScene(SceneId::SplashScreen)->createScene());
}

void GameApp::enterBackground() {
    // A process in the background may be ended without a word, so what was stored reaches the disk first.
    store().waitUntilWritten();
    director().pause();
    audio().setMusicVolume(0);
    audio().setEffectsVolume(0);
}

void GameApp::enterForeground() {
    director().resume();
    applySoundSwitches();
}

} // namespace kelmorath
