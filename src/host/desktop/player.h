#pragma once

#include "app/game_app.h"
#include "engine/engine.h"
#include "engine/input/listener.h"
#include "host/desktop/window.h"

namespace kelmorath {

/// The game in a desktop window. The mouse is a finger, Escape the back key, and Left and Right the tilt.
class Player final : private Host {
public:
    Player(std::filesystem::path dataFolder, bool fullscreen);

    /// Until the window is closed.
    void run();

private:
    void handle(const SDL_Event& event);
    void handle(const SDL_WindowEvent& event);
    void touch(TouchPhase phase, long finger, Vec2 fractions);
    static void followTiltKeys();

    void request(const JavaRequest& request) override;
    void openUrl(const std::string& address) override;
    void showMessage(const std::string& title, const std::string& text) override;
    std::filesystem::path writableFolder() const override { return dataFolder_; }

    std::filesystem::path dataFolder_;
    GameApp app_;
    Window window_;
    Engine engine_;
    bool minimised_ = false;
    bool closing_ = false;
};

} // namespace kelmorath
