/*
 * Launches the game over the fake device and phone and plays it by taps, drags and frames. The
 * longer ways are chains of shorter ones: wait for a screen to come to rest, touch something on
 * it, then read the outcome from the game's own state. A chain stops at its first failed link and
 * leaves the game where it was then. The helpers at the top prepare save data, and are meant to
 * run before the launch.
 */
#include "support/GameDriver.h"

#include <utility>

#include "engine/graphics/Renderer.h"
#include "engine/input/InputDispatcher.h"
#include "framework/data/Json.h"
#include "screens/editor/CreationManager.h"

namespace marevane::test {

using namespace engine;

namespace {

constexpr float kButtonPatience = 5;
/// A popup grows or shrinks in a quarter of a second.
constexpr float kPopupSeconds = 0.35f;

// Null both when no editor is open and when the open editor has no rover yet, so callers need just
// one check.
Rover* roverInEditor() {
    const auto& editor = GameDriver::flow().editor;
    return editor ? editor->rover.get() : nullptr;
}

}  // namespace

void makeVeteran(int rovers) {
    auto& save = GameSaveData::getInstance();
    save.setTutorialCreation(false);
    save.setTutorialDiamond(false);
    save.setTutorialCheckpoint(false);
    save.setTutorialSP(false);
    save.setTutorialSPGameOver(false);
    save.setTutorialMP(false);
    save.setTutorialMPGameOver(false);
    for (int i = 1; i <= rovers; ++i) {
        save.addRover(Oval{.center = visibleCenter()}.record("Rover " + std::to_string(i)));
    }
}

// The progress is written to text and stored as a string inside the user entry, not as nested
// JSON. The rival gets the cups the player has at this moment; later changes to the player's cups
// do not reach it.
void cacheOpponent() {
    Json::Value progress;
    progress["best_rover"] = Oval{.center = visibleCenter()}.record("Rival", 3).toJson();
    progress["Tarvels"].append(progress["best_rover"]);
    progress["user"]["level"] = 1;
    progress["user"]["cups"] = GameSaveData::getInstance().getCups();
    Json::Value user;
    user["country"] = "fr";
    user["custom"] = json::write(progress);
    GameSaveData::getInstance().setCustomPoints(user);
}

GameOptions veteranGame(int rovers) {
    GameOptions options;
    // The count is captured by value, since the lambda runs in the driver's constructor, after
    // this function has returned.
    options.beforeLaunch = [rovers](TestEngine&) {
        makeVeteran(rovers);
        cacheOpponent();
    };
    return options;
}

// The fakes are installed by the member initialisers, before the body runs. `beforeLaunch` can
// therefore replace them or change the save data, and the launch sees the result. The step at the
// end gives the game its first frame.
GameDriver::GameDriver(const GameOptions& options)
    : TestEngine(options), device(FakeDevice::install(*java)), phone(FakePhone::install(*java)) {
    if (options.beforeLaunch) options.beforeLaunch(*this);
    app.applicationDidFinishLaunching();
    step();
}

bool GameDriver::tapButton(std::string_view nameOrPicture) {
    std::optional<Vec2> spot;
    // Still means that two checks in a row found the button at the same spot and no action is
    // running on it. A button seen at x 300, 310 and 310 passes at the third check. While the flow
    // is busy the spot is cleared, so the comparison starts afresh afterwards.
    const auto isLiveAndStill = [&] {
        const MenuItem* button = flow().isBusy() ? nullptr : findLiveButton(nameOrPicture);
        const auto before = std::exchange(spot, button ? std::optional(middleOf(*button)) : std::nullopt);
        return spot && spot == before && !button->hasRunningActions();
    };
    if (!runUntil(isLiveAndStill, kButtonPatience) || !spot) return false;
    tap(*spot);
    return true;
}

void GameDriver::type(std::string_view text) {
    director.input().textTyped(text);
}

bool GameDriver::answerAlert(NativeAlert::ButtonType button) {
    if (!phone->answerAlert(button)) return false;
    step();
    return true;
}

bool GameDriver::waitFor(ScreenState wanted, float limit) {
    return runUntil([&] { return state() == wanted && !flow().isBusy(); }, limit);
}

bool GameDriver::dismissTutorial() {
    if (!waitFor(ScreenState::Tutorial)) return false;
    // The first wait lets the popup finish growing before the tap, the second lets it shrink away
    // before the caller goes on.
    run(kPopupSeconds);
    tap(visibleCenter());
    run(kPopupSeconds);
    return true;
}

Oval GameDriver::ovalAroundEngine() {
    const Node* engineIcon = findOnScreen("icon_engine.png");
    return {.center = engineIcon ? middleOf(*engineIcon) : visibleCenter()};
}

bool GameDriver::drawOutline(const std::vector<Vec2>& path) {
    drag(path);
    return roverInEditor() != nullptr;
}

bool GameDriver::placeWheel(Vec2 spot) {
    const Rover* rover = roverInEditor();
    const Node* supply = findOnScreen("nwheels_area.png");
    if (!rover || !supply) return false;
    const std::size_t before = rover->gears.size();
    // The drag starts at the middle of the supply's lower edge: with its middle at y 400 and a
    // height of 200, that is y 300. It passes through the halfway point to the target, and a
    // higher gear count afterwards is the proof that the wheel was taken.
    const Vec2 spare = middleOf(*supply) - Vec2{0, supply->getHeight() / 2};
    drag({spare, (spare + spot) / 2, spot});
    return rover->gears.size() > before;
}

bool GameDriver::buildRover(int wheels) {
    if (!waitFor(ScreenState::NewRover)) return false;
    const Oval oval = ovalAroundEngine();
    if (!drawOutline(oval.path())) return false;
    for (const Vec2 spot : oval.wheelSpots(wheels)) {
        if (!placeWheel(spot)) return false;
    }
    return true;
}

bool GameDriver::enterGarage() {
    return tapButton("button_play.png") && waitFor(ScreenState::Garage);
}

// The state must be racing as soon as the tap returns; only the screens' coming to rest is waited
// for.
bool GameDriver::startRace(RaceMode mode) {
    if (state() == ScreenState::Menu && !enterGarage()) return false;
    return tapButton(mode == RaceMode::SinglePlayer ? "button_single.png" : "button_multi.png") &&
           state() == ScreenState::Racing && runUntil([] { return !flow().isBusy(); });
}

// Steps frame by frame, clearing away tutorials and continue offers that come up. The wanted state
// is tested first, so a caller who wants the offer gets it open instead of declined. The deadline
// is read between rounds, so a dismissal under way may run past it.
bool GameDriver::driveUntil(ScreenState wanted, float limit) {
    const double deadline = clock->now() + limit;
    while (state() != wanted && clock->now() < deadline) {
        if (state() == ScreenState::Tutorial) {
            if (!dismissTutorial()) return false;
        } else if (state() == ScreenState::ContinueOffer) {
            if (!tapButton("popup_close.png")) return false;
        } else {
            step();
        }
    }
    return state() == wanted;
}

bool GameDriver::driveToOffer(float limit) {
    if (!driveUntil(ScreenState::ContinueOffer, limit)) return false;
    run(kPopupSeconds);
    return true;
}

bool GameDriver::driveToResults(float limit) {
    if (!driveUntil(ScreenState::GameOver, limit)) return false;
    run(2.1f);
    return true;
}

void GameDriver::screenshot(const std::string& path) {
    // The capture is requested first, so that the draw that follows is the frame it takes.
    director.renderer().captureScreen(path);
    director.draw();
}

}  // namespace marevane::test
