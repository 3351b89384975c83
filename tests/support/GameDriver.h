#pragma once

#include "framework/data/GameSaveData.h"
#include "race/control/GameManager.h"
#include "screens/app/AppShell.h"
#include "screens/flow/UIManager.h"
#include "support/FakeDevice.h"
#include "support/FakePhone.h"
#include "support/Outlines.h"
#include "support/SceneSearch.h"
#include "support/TestEngine.h"

namespace marevane::test {

struct GameOptions : TestEngineOptions {
    /// Runs once the plain fakes are installed and before the game launches: the place for
    /// `FakeDesktop::install`, `LocalBackend::configureGame` and changes to the save data.
    std::function<void(TestEngine&)> beforeLaunch;
};

/// For `beforeLaunch`: a player who has seen every tutorial and owns so many rovers ("Rover 1" and so on).
void makeVeteran(int rovers = 1);
/// Makes a multiplayer race possible without a server.
void cacheOpponent();
/// Options that only call `makeVeteran` and `cacheOpponent`.
GameOptions veteranGame(int rovers = 1);

/// The real game, launched and on its menu, played through touches and keys alone. Its end is like the end
/// of the process: nothing is saved. Operations that return a bool are false when they could not be done.
class GameDriver : public TestEngine {
public:
    explicit GameDriver(const GameOptions& options = {});

    static UIManager& flow() { return UIManager::getInstance(); }
    static GameManager& race() { return GameManager::getInstance(); }
    static GameSaveData& save() { return GameSaveData::getInstance(); }
    static ScreenState state() { return race().state; }

    /// Waits a few seconds at most for the button to be live and still, and taps it.
    [[nodiscard]] bool tapButton(std::string_view nameOrPicture);
    void pressBack() { press(engine::Key::Escape); }
    void type(std::string_view text);
    /// Answers the plain fake's oldest alert, and lets the answer arrive.
    [[nodiscard]] bool answerAlert(NativeAlert::ButtonType button);

    /// Until the game is in that state with its screens at rest.
    [[nodiscard]] bool waitFor(ScreenState wanted, float limit = 10);
    /// Waits for a tutorial, and taps it away.
    [[nodiscard]] bool dismissTutorial();

    // In the editor.
    /// Around the engine, wherever this screen's shape puts it.
    static Oval ovalAroundEngine();
    /// Whether the editor took the outline.
    bool drawOutline(const std::vector<engine::Vec2>& path);
    /// Drags a wheel from the supply. Whether the rover gained it.
    bool placeWheel(engine::Vec2 spot);
    [[nodiscard]] bool buildRover(int wheels = 4);

    // Longer ways.
    /// From the menu. A first visit goes on to the editor by itself, so this is for veterans.
    [[nodiscard]] bool enterGarage();
    /// From the menu, the garage or the editor, until the vehicles are on the track.
    [[nodiscard]] bool startRace(RaceMode mode = RaceMode::SinglePlayer);
    /// Lets the rover drive until it is stuck and the continue offer opens. Taps tutorials away.
    [[nodiscard]] bool driveToOffer(float limit = 900);
    /// Drives on, declining what is offered, until the results have slid in.
    [[nodiscard]] bool driveToResults(float limit = 900);

    /// With a real renderer, draws a frame into a PNG file, which is complete when the renderer ends.
    void screenshot(const std::string& path);

    const std::shared_ptr<FakeDevice> device;
    const std::shared_ptr<FakePhone> phone;  ///< Hears nothing once the desktop's stand-ins are installed.
    AppShell app;

private:
    bool driveUntil(ScreenState wanted, float limit);
};

}  // namespace marevane::test
