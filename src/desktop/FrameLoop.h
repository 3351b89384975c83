#pragma once

#include "engine/app/Director.h"
#include "engine/backends/gl/GlWindow.h"

namespace marevane::desktop {

/// Logged once, for whoever times the start.
constexpr const char* kFirstFrameMessage = "The first frame is on the screen";

/// The largest part of a window whose shape the screens are laid out for: from 4:3 to 21:9.
engine::Size playableShape(engine::Size window);

/// Has SIGHUP, SIGINT and SIGTERM end `runFrames`, also when they come before it starts.
void catchQuitSignals();

/// Handles input, steps the game and draws it, until the window is closed.
void runFrames(engine::GlWindow& window, engine::Director& director, engine::Application& game);

}  // namespace marevane::desktop
