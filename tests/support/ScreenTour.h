#pragma once

#include "support/GameDriver.h"

namespace marevane::test {

/// A common phone, a long one and a tablet.
constexpr engine::Size kScreenShapes[] = {{1280, 720}, {1600, 720}, {1024, 768}};

using TourStop = std::function<void(const std::string& screen)>;

/// Waits for the state, lets the screen come to rest and stops there. False when the state did not come.
[[nodiscard]] bool stopAt(GameDriver& game, const TourStop& stop, ScreenState state, const char* screen,
                          float settling = 0.6f);

/// Leads a game from its first start through every screen and popup, and stops at each while it is at
/// rest. False when one could not be reached.
[[nodiscard]] bool tourScreens(GameDriver& game, const TourStop& stop);

}  // namespace marevane::test
