#pragma once

namespace marevane {

/// Who drives a vehicle.
enum class Type { PLAYER = 0, ENEMY = 1, BOT = 2 };

/// A kind of boost.
enum class Active { SPEED = 0, JUMP = 1, FLY = 2, NOCLIP = 3 };

enum class RaceMode { SinglePlayer = 0, Multiplayer = 1 };

enum class ScreenState {
    Racing = 0,
    Menu = 1,
    NewRover = 2,
    Garage = 3,
    EditRover = 4,
    GameOver = 5,
    Leaderboard = 6,
    LevelStats = 7,
    ContinueOffer = 8,
    Bank = 9,
    Tutorial = 10,
    QuitConfirmation = 11,
};

/// The states in which the race stands still under a popup.
constexpr bool isPaused(ScreenState state) {
    return state == ScreenState::ContinueOffer || state == ScreenState::Tutorial ||
           state == ScreenState::QuitConfirmation;
}

/// The states in which ground and sky go back to the look of zone 1.
constexpr bool showsFirstZone(ScreenState state) {
    using enum ScreenState;
    return state == Menu || state == NewRover || state == Garage || state == EditRover || state == Tutorial;
}

/// Seconds. About two frames, so that a long frame never makes the vehicles jump.
constexpr float kLongestPhysicsStep = 0.034f;

}  // namespace marevane
