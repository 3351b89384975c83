/*
 * Takes a rover from the garage or the editor into a race, and leads out of the race to a
 * continue, the results, a replay, the menu or the garage. The longer changes are timed sequences
 * run on the layer, which keeps isBusy() true so that UIManager's callbacks hold off until they
 * end. The rover travels as ScreenLayer::currentRover, which has to stay set from takeRover()
 * until the race has been left. WorldDrift is stopped for a launch or a replay and started again
 * by the results or a quit.
 */
#include "screens/flow/RaceFlow.h"

#include "engine/actions/Actions.h"
#include "framework/data/GameSaveData.h"
#include "race/control/GameManager.h"
#include "race/rover/Rover.h"
#include "screens/common/Buttons.h"
#include "screens/common/Layout.h"
#include "screens/common/Sounds.h"
#include "screens/editor/CreationManager.h"
#include "screens/flow/BackendSync.h"
#include "screens/flow/ScreenLayer.h"
#include "screens/flow/WorldDrift.h"
#include "screens/garage/SelectionManager.h"
#include "screens/hud/GameUI.h"
#include "screens/menu/MenuUI.h"
#include "screens/offer/ContinueUI.h"
#include "screens/results/GameOverUI.h"
#include "screens/tutorial/TutorialManager.h"

namespace marevane {

using namespace engine;
using Floor = ScreenLayer::Floor;

namespace {

// A launch, in seconds: a pause, the flight down to the track, and a moment before the start.
constexpr float kLaunchPause = 1;
constexpr float kLaunchFlight = 1.5f;
constexpr float kLaunchSeconds = 3;

// Each mode has its own saved flag, cleared once its tutorial has been shown, so it comes up in
// the first race of that mode.
void showFirstRaceTutorial(RaceMode mode) {
    auto& save = GameSaveData::getInstance();
    if (mode == RaceMode::SinglePlayer && save.getTutorialSP()) {
        TutorialManager::getInstance().showTutorialSP();
        save.setTutorialSP(false);
    } else if (mode == RaceMode::Multiplayer && save.getTutorialMP()) {
        TutorialManager::getInstance().showTutorialMP();
        save.setTutorialMP(false);
    }
}

}  // namespace

bool RaceFlow::launch(RaceMode mode) {
    // This comes first because it can fail, and because it reads the state that is overwritten
    // below: a rover from the editor is added or updated depending on it.
    if (!takeRover()) return false;
    drift_.setRunning(false);
    if (mode == RaceMode::SinglePlayer) CustomLoginManager::getInstance().getTopTodayData();
    playClick();
    layer_.race().raceMode = mode;
    layer_.race().setUpGame();
    layer_.dimTo(0, 1);
    layer_.setState(ScreenState::Racing);

    // The steps fall at 1 s (whoosh, flight starts), 2.5 s (layer at y 0, garage closed) and 3 s
    // (editor closed, race starts), the last delay being 3 - 1 - 1.5 = 0.5 s. The move has an
    // absolute target, so it works from the garage's floor and from the editor's.
    layer_.run(sequence(after(kLaunchPause, playWhoosh), moveTo(kLaunchFlight, {0, 0}, Ease::SineInOut),
                        call([this] { ScreenLayer::close(layer_.garage); }),
                        after(kLaunchSeconds - kLaunchPause - kLaunchFlight, [this, mode] {
                            ScreenLayer::close(layer_.editor);
                            // The rover leaves the layer before startGame() receives it;
                            // currentRover keeps it alive in between.
                            layer_.currentRover->removeFromParent();
                            layer_.hud = layer_.open(GameUI::create(), Floor::Ground);
                            startRace();
                            showFirstRaceTutorial(mode);
                        })));
    flyRoverToStart(mode);
    return true;
}

bool RaceFlow::takeRover() {
    if (layer_.state() != ScreenState::Garage) return layer_.storeEditorRover();

    // The garage closes during the launch, so the rover is retained here to outlive it.
    layer_.currentRover = layer_.garage ? retain(layer_.garage->getSelected()) : nullptr;
    if (!layer_.currentRover) return false;
    layer_.currentRover->setPosition(ScreenLayer::garageSpot());
    return true;
}

void RaceFlow::flyRoverToStart(RaceMode mode) {
    // Shrunk about its origin, the middle of the editor's screen lands on the start point.
    const Vec2 start{visibleCenter().x * 0.8625f, visibleCenter().y * 0.625f};
    const bool single = mode == RaceMode::SinglePlayer;
    // After the pause, a single-player rover eases in over 1.5 s and lands together with the
    // layer, at 2.5 s. In multiplayer it moves evenly for 3 - 1 = 2 s and lands as the race
    // starts.
    const float seconds = single ? kLaunchFlight : kLaunchSeconds - kLaunchPause;
    const Ease ease = single ? Ease::SineInOut : Ease::Linear;

    layer_.addChild(layer_.currentRover, ScreenLayer::kScreenZOrder);
    layer_.currentRover->run(
        sequence(after(kLaunchPause,
                       [this] { layer_.race().run(moveBy(kLaunchFlight, screenUp(), Ease::SineInOut)); }),
                 together(scaleTo(seconds, Rover::kRaceScale, ease), moveTo(seconds, start, ease))));
}

void RaceFlow::startRace() {
    // Both ways here have already faded the overlay to 0, so hiding it changes nothing on screen.
    // dimTo() makes it visible again.
    layer_.dimOverlay->setVisible(false);
    layer_.race().startGame(*layer_.currentRover);
}

void RaceFlow::offerContinue() {
    if (layer_.hud) layer_.hud->handleContinue();
    layer_.setState(ScreenState::ContinueOffer);
    layer_.continuePopup = layer_.open(ContinueUI::create(), Floor::Ground, ScreenLayer::kPopupZOrder);
}

void RaceFlow::grantContinue() {
    if (layer_.hud) layer_.hud->handleContinued();
    layer_.race().resetTimeAndBoost(Type::PLAYER);
    // Back in Racing, the next call of continueCallback() makes an offer again instead of granting
    // one.
    layer_.setState(ScreenState::Racing);
}

void RaceFlow::showResults(bool win) {
    layer_.setState(ScreenState::GameOver);
    drift_.setRunning(true);
    // The HUD stays open beneath the results, since a replay uses it again.
    if (layer_.hud) layer_.hud->handleGameOver();
    layer_.dimTo(kFaint, 1);
    layer_.results = layer_.open(GameOverUI::create(win), Floor::Ground, ScreenLayer::kPopupZOrder);
}

void RaceFlow::dismissResults() {
    if (layer_.results) layer_.results->remove();
    // The handle is cleared at once, whatever remove() does with the node, so that no later check
    // takes the results for open.
    layer_.results = nullptr;
}

void RaceFlow::replay() {
    drift_.setRunning(false);
    dismissResults();
    layer_.dimTo(kOpaque, 0.1f);
    playClick();
    playWhoosh();
    if (layer_.hud) layer_.hud->handleReplay();

    // The old track is swapped out at 0.5 s, well after the overlay turned opaque at 0.1 s, so the
    // change is not seen. The reveal follows at 0.75 s and the start at 2 s, when the 1 s fade is
    // over.
    const auto layNewTrack = [&race = layer_.race()] {
        race.stopGame();
        race.setPosition({0, -0.75f * visibleCenter().y});
        race.setUpGame();
    };
    const auto revealTrack = [this] {
        layer_.setState(ScreenState::Racing);
        layer_.race().run(moveBy(0.1f, screenUp()));
        layer_.dimTo(0, 1);
    };
    layer_.run(
        sequence(after(0.5f, layNewTrack), after(0.25f, revealTrack), after(1.25f, [this] { startRace(); })));
}

void RaceFlow::goHome() {
    layer_.releaseRover();
    dismissResults();
    ScreenLayer::close(layer_.hud);
    playBack();
    playWhoosh();
    syncWithBackend();

    // The state stays as it was for this second; the running delay is what makes the layer busy
    // and holds back other changes.
    layer_.run(after(1, [this] {
        layer_.setState(ScreenState::Menu);
        layer_.race().stopGame();
        layer_.dimTo(kDimmed, 0.5f);
        layer_.menu = layer_.open(MenuUI::create(true), Floor::Ground);
        playWhoosh();
    }));
}

void RaceFlow::returnToGarage() {
    // Kept in a local because the delayed step below needs to know how the race was left.
    const bool quit = layer_.state() == ScreenState::Racing;
    if (quit) {
        layer_.race().completed(false, false);
        drift_.setRunning(true);
        if (layer_.hud) layer_.hud->exitCallback(nullptr);
    }
    layer_.releaseRover();
    layer_.race().stopGame();
    syncWithBackend();
    // The garage is already in place on its floor when the slide starts half a second later.
    layer_.openGarage();

    const auto arrive = [this] {
        ScreenLayer::close(layer_.results);
        ScreenLayer::close(layer_.hud);
        layer_.dimTo(kDimmed, 0.5f);
        layer_.setState(ScreenState::Garage);
    };
    layer_.run(after(0.5f, [this, quit, arrive] {
        // After a quit the HUD goes before the slide. After a finished race it slides out with the
        // results, and both are closed on arrival.
        if (quit) ScreenLayer::close(layer_.hud);
        layer_.slide(ScreenLayer::Direction::Down, arrive);
    }));
}

}  // namespace marevane
