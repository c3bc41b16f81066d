/*
 * Runs the game in an SDL window and answers the engine's requests as its host. Each pass of the
 * loop first handles the waiting events, which become touches, keys or window changes, then sets
 * the tilt, advances the engine and presents. Two flags steer it: one skips frames while the
 * window is minimised, the other ends the loop after the pass in which it is set.
 */
#include "host/desktop/player.h"

#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/scene/director.h"
#include "host/desktop/key_tilt.h"

#include <chrono>
#include <thread>

namespace kelmorath {
namespace {

using Clock = std::chrono::steady_clock;

/// The mouse's id among a touch screen's fingers.
constexpr long kMouse = -1;

} // namespace

// The members' order in the class matters: the window needs the app's surface format, and the
// engine needs the window's pixels. Destruction goes the other way, so the engine goes while the
// GL context still exists.
Player::Player(std::filesystem::path dataFolder, bool fullscreen)
    : dataFolder_(std::move(dataFolder)), window_(app_.surfaceFormat(), fullscreen),
      engine_(*this, {.windowPixels = window_.pixels()}) {
    runPostedJobs();
    app_.launch();
}

void Player::run() {
    for (auto lastFrame = Clock::now(); !closing_;) {
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event);

        const auto now = Clock::now();
        const Seconds elapsed = std::chrono::duration<Seconds>(now - lastFrame).count();
        // Moves on even while minimised, so the first frame after a restore covers about a tenth
        // of a second and not the whole pause.
        lastFrame = now;
        if (!minimised_) {
            followTiltKeys();
            engine_.frame(elapsed);
            window_.present();
        }
        // Where presenting does not wait for the display, nothing else would keep the loop from spinning.
        std::this_thread::sleep_until(now + std::chrono::duration<Seconds>(minimised_ ? 0.1 : 0.95 * kStep));
    }
}

void Player::handle(const SDL_Event& event) {
    const auto mouseButton = [&](TouchPhase phase) {
        if (event.button.button != SDL_BUTTON_LEFT) return;
        touch(phase, kMouse, window_.fractionsOf(event.button.x, event.button.y));
    };
    // SDL gives fingers as fractions of the window already, unlike the mouse.
    const auto finger = [&](TouchPhase phase) {
        touch(phase, event.tfinger.fingerId, {event.tfinger.x, event.tfinger.y});
    };

    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: return mouseButton(TouchPhase::Began);
    case SDL_MOUSEBUTTONUP: return mouseButton(TouchPhase::Ended);
    case SDL_MOUSEMOTION:
        // Without the left button held, motion is only hovering and touches nothing.
        if (event.motion.state & SDL_BUTTON_LMASK) {
            touch(TouchPhase::Moved, kMouse, window_.fractionsOf(event.motion.x, event.motion.y));
        }
        return;
    case SDL_FINGERDOWN: return finger(TouchPhase::Began);
    case SDL_FINGERMOTION: return finger(TouchPhase::Moved);
    case SDL_FINGERUP: return finger(TouchPhase::Ended);
    case SDL_KEYUP:
        // On release, because a held key repeats its press but is released once.
        if (event.key.keysym.sym == SDLK_ESCAPE) input().keyReleased(Key::Back);
        return;
    case SDL_WINDOWEVENT: return handle(event.window);
    case SDL_QUIT: closing_ = true; return;
    default: return;
    }
}

// Losing the focus lifts all touches, since their ends may go to another window. SDL also reports
// a window as shown when it first opens, so the foreground call can come without a background call
// before it.
void Player::handle(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: return director().setWindowPixels(window_.pixels());
    case SDL_WINDOWEVENT_FOCUS_LOST: return input().releaseAll();
    case SDL_WINDOWEVENT_MINIMIZED:
        minimised_ = true;
        input().releaseAll();
        return app_.enterBackground();
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: minimised_ = false; return app_.enterForeground();
    default: return;
    }
}

void Player::touch(TouchPhase phase, long finger, Vec2 fractions) {
    input().touch(phase, {finger, director().toDesignPoint(fractions * director().windowPixels())});
}

void Player::followTiltKeys() {
    const Uint8* held = SDL_GetKeyboardState(nullptr);
    // Right alone gives 0.2, left alone -0.2, both or neither 0. Set anew each frame, so letting
    // go levels the device.
    input().setTilt({kKeyTilt * static_cast<float>(held[SDL_SCANCODE_RIGHT] - held[SDL_SCANCODE_LEFT]), 0});
}

/// There are no ads here. The main screen hands the back key on by `getInstance`, and that closes the window.
void Player::request(const JavaRequest& request) {
    logLine("request {}.{}({})", request.javaClass, request.method, request.argument.value_or(""));
    if (request.method == "getInstance") closing_ = true;
}

void Player::openUrl(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) logLine("cannot open {}: {}", address, SDL_GetError());
}

void Player::showMessage(const std::string& title, const std::string& text) {
    window_.showMessage(title.c_str(), text.c_str());
}

} // namespace kelmorath
