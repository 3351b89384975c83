#pragma once

#include "engine/app/Director.h"
#include "engine/backends/gl/GlWindow.h"

union SDL_Event;

namespace marevane::desktop {

/// Tells the game what happens to its window. The left mouse button is a finger, and a minimised window is
/// an app in the background.
class WindowEvents {
public:
    WindowEvents(const engine::GlWindow& window, engine::Director& director, engine::Application& game)
        : window_(window), director_(director), game_(game) {}

    /// Handles every event that is waiting.
    void poll();

    bool isClosed() const { return closed_; }
    bool isInBackground() const { return inBackground_; }

private:
    void handle(const SDL_Event& event);
    void handleMouse(const SDL_Event& event);
    void handleWindowChange(int change);
    void setInBackground(bool inBackground);
    void followTextFocus() const;

    const engine::GlWindow& window_;
    engine::Director& director_;
    engine::Application& game_;
    engine::Vec2 pointer_;  ///< Scene coordinates.
    bool closed_ = false;
    bool inBackground_ = false;
};

}  // namespace marevane::desktop
