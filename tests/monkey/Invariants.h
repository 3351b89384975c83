#pragma once

#include "support/GameDriver.h"

namespace marevane::test {

/// What must hold between the screen state and the screen. Each check throws a `Violation`.
class Invariants {
public:
    void checkFrame(float seconds);

    /// For a menu that has been left alone for some seconds: nothing of the screens before it remains.
    static void checkQuietMenu(const GameDriver& game);

private:
    void checkSettledScreen(float seconds);

    ScreenState state_ = ScreenState::Menu;
    float busy_ = 0;     ///< Seconds that the screens have been sliding in this state.
    float resting_ = 0;  ///< Or standing still.
};

}  // namespace marevane::test
