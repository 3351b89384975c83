/*
 * Moves the player between the menu, garage, editor, bank, leaderboards and level stats. A typical
 * change sets the new state, opens the target screen on its floor, slides the layer, and closes
 * the old screen on arrival, so that both are there while they move. The bank, the leaderboards
 * and the level stats leave their caller open, and returnToCaller() works out from the open
 * screens which state to go back to. The handles and the current rover are shared through
 * ScreenLayer.
 */
#include "screens/flow/Navigation.h"

#include "engine/actions/Actions.h"
#include "engine/input/InputDispatcher.h"
#include "framework/data/GameSaveData.h"
#include "race/rover/Rover.h"
#include "screens/bank/BankUI.h"
#include "screens/common/Layout.h"
#include "screens/common/Sounds.h"
#include "screens/editor/CreationManager.h"
#include "screens/flow/BackendSync.h"
#include "screens/flow/ScreenLayer.h"
#include "screens/garage/SelectionManager.h"
#include "screens/leaderboard/LeaderboardUI.h"
#include "screens/level/StatsUI.h"
#include "screens/menu/MenuUI.h"
#include "screens/results/GameOverUI.h"
#include "screens/tutorial/TutorialManager.h"

namespace marevane {

using namespace engine;
using Direction = ScreenLayer::Direction;
using Floor = ScreenLayer::Floor;

namespace {

constexpr int kLevelStatsZOrder = 100;

/// Carries a rover between the garage and the editor during the slide.
void carry(Rover& rover, Vec2 position, float scale) {
    rover.run(together(moveTo(ScreenLayer::kSlideSeconds, position, Ease::SineInOut),
                       scaleTo(ScreenLayer::kSlideSeconds, scale, Ease::SineInOut)));
}

}  // namespace

void Navigation::enterGarage() {
    playClick();
    layer_.setState(ScreenState::Garage);
    layer_.openGarage();
    // Down moves the layer down, which brings the floor above into view: from the menu on 0 to the
    // garage on 1.
    layer_.slide(Direction::Down, [this] {
        ScreenLayer::close(layer_.menu);
        auto& save = GameSaveData::getInstance();
        // The tutorial leads into the editor, which a full garage has no room for.
        if (save.getTutorialCreation() && savedRoverCount() < kMaxRovers) {
            TutorialManager::getInstance().showTutorialCreation();
        }
        // The flag is cleared even if the garage was full and nothing was shown, so the tutorial
        // gets one chance.
        save.setTutorialCreation(false);
    });
}

void Navigation::leaveGarage() {
    layer_.setState(ScreenState::Menu);
    layer_.releaseRover();
    layer_.menu = layer_.open(MenuUI::create(false), Floor::Ground);
    layer_.slide(Direction::Up, [this] { ScreenLayer::close(layer_.garage); });
}

void Navigation::buildRover() {
    layer_.setState(ScreenState::NewRover);
    layer_.editor = layer_.open(CreationManager::create(nullptr), Floor::Second);
    layer_.slide(Direction::Down, [this] { ScreenLayer::close(layer_.garage); });
}

void Navigation::editRover() {
    // The garage is closed on arrival, so the rover needs an owner of its own that outlasts it.
    const Ref<Rover> rover = layer_.garage ? retain(layer_.garage->getSelected()) : nullptr;
    if (!rover) return;
    playClick();
    layer_.setState(ScreenState::EditRover);
    layer_.currentRover = rover;
    layer_.editor = layer_.open(CreationManager::create(rover), Floor::Second);

    // The rover now becomes a child of the layer, so its place is given in layer coordinates. It
    // starts where the garage showed it and takes as long as the slide to reach the editor's floor
    // at full scale.
    rover->setPosition(ScreenLayer::garageSpot());
    layer_.addChild(rover, ScreenLayer::kScreenZOrder);
    carry(*rover, ScreenLayer::origin(Floor::Second), 1);
    layer_.slide(Direction::Down, [this] { ScreenLayer::close(layer_.garage); });
}

void Navigation::leaveEditor() {
    // This must come before the state changes: storeEditorRover() adds a rover in NewRover and
    // overwrites the saved one otherwise. It must also precede makeGarage(), which counts the
    // saved rovers.
    if (layer_.storeEditorRover()) {
        sendProgress();
        carry(*layer_.currentRover, ScreenLayer::garageSpot(), SelectionManager::kRoverScale);
    } else {
        layer_.releaseRover();
    }
    layer_.setState(ScreenState::Garage);

    // A garage that shows a rover waits for the one that is flying in, lest both be seen.
    const auto garage = layer_.makeGarage();
    const auto showGarage = [this, garage] {
        layer_.garage = layer_.open(garage, Floor::First, ScreenLayer::kGarageZOrder);
    };
    // With no rover selected there is nothing to be seen twice, so the garage can slide in with
    // the layer.
    if (!garage->getSelected()) showGarage();
    layer_.slide(Direction::Up, [this, showGarage] {
        // The flown rover goes before the garage with its own copy appears. The check below keeps
        // a garage that was shown early from being opened again.
        layer_.releaseRover();
        ScreenLayer::close(layer_.editor);
        if (!layer_.garage) showGarage();
    });
}

void Navigation::enterBank() {
    playClick();
    // The bank opens one floor above its caller: on 2 from the garage, on 1 from the menu or the
    // results, which share floor 0.
    layer_.bank = layer_.open(BankUI::create(), layer_.garage ? Floor::Second : Floor::First);
    layer_.slide(Direction::Down);
    layer_.setState(ScreenState::Bank);
}

void Navigation::leaveBank() {
    returnToCaller();
    // The counters are set before the slide, so that the caller comes into view with the coins it
    // has now.
    layer_.showSavedCoins();
    layer_.slide(Direction::Up, [this] {
        resumeCaller();
        ScreenLayer::close(layer_.bank);
    });
}

void Navigation::enterLeaderboard() {
    playClick();
    layer_.setState(ScreenState::Leaderboard);
    layer_.leaderboard = layer_.open(LeaderboardUI::create(), Floor::Basement, ScreenLayer::kPopupZOrder);
    // One slide up reaches the basement from the ground floor alone, so the layer must be at floor
    // 0 here.
    layer_.slide(Direction::Up);
}

void Navigation::leaveLeaderboard() {
    returnToCaller();
    layer_.slide(Direction::Down, [this] {
        resumeCaller();
        ScreenLayer::close(layer_.leaderboard);
    });
}

void Navigation::openLevelStats() {
    // A finger that is already on a button must not fire it from under the popup.
    Director::getInstance().input().cancelTouches();
    playClick();
    layer_.setState(ScreenState::LevelStats);
    layer_.levelStats = layer_.add(StatsUI::create(), kLevelStatsZOrder);
    // The popup is a child of the layer but must stand on the screen, so it undoes the layer's
    // offset: with the layer at -480, a y of 480 gives 0. Nothing slides, so the layer stays at
    // rest.
    layer_.levelStats->setPositionY(-layer_.getPositionY());
}

void Navigation::levelStatsClosed() {
    // Unlike close(), this forgets the popup without taking it out of the scene.
    layer_.levelStats = nullptr;
    returnToCaller();
}

// With the layer at rest, only one of the garage, the results and the menu exists.
void Navigation::returnToCaller() {
    layer_.setState(layer_.garage    ? ScreenState::Garage
                    : layer_.results ? ScreenState::GameOver
                                     : ScreenState::Menu);
}

void Navigation::resumeCaller() {
    if (layer_.garage) layer_.garage->resumeCallback(nullptr);
    if (layer_.results) layer_.results->resumeCallback(nullptr);
    if (layer_.menu) layer_.menu->resumeCallback(nullptr);
}

}  // namespace marevane
