/*
 * Holds the stacked screens and the operations that the flows share: opening and closing a screen,
 * sliding by a floor, dimming the world, and passing the current rover between editor, garage and
 * save. The layer moves rather than the screens, so floor n is in view when the layer's y is minus
 * n screens. The screen state itself lives in GameManager, which makes it common to the race and
 * the screens.
 */
#include "screens/flow/ScreenLayer.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "framework/Look.h"
#include "framework/data/GameSaveData.h"
#include "race/control/GameManager.h"
#include "race/rover/Rover.h"
#include "screens/common/Buttons.h"
#include "screens/common/Layout.h"
#include "screens/common/Sounds.h"
#include "screens/editor/CreationManager.h"
#include "screens/garage/SelectionManager.h"
#include "screens/menu/MenuUI.h"
#include "screens/results/GameOverUI.h"

namespace marevane {

using namespace engine;

ScreenLayer::ScreenLayer() : race_(GameManager::getInstance()) {}

bool ScreenLayer::init() {
    const auto [width, height] = visibleSize();
    // Five screens tall and centred on the ground floor, the overlay reaches from two screens
    // below it to the top of the editor's floor, so it covers the view on any floor. Its z-order
    // of 2 keeps it behind the garage and the other screens.
    dimOverlay = add(at(visibleCenter(), makeFill({width, 5 * height}, kBlack, kDimmed)), 2);
    menu = open(MenuUI::create(false), Floor::Ground);
    return true;
}

ScreenState ScreenLayer::state() const {
    return race_.state;
}

void ScreenLayer::setState(ScreenState state) {
    race_.state = state;
}

bool ScreenLayer::isCovered() const {
    return state() == ScreenState::LevelStats || state() == ScreenState::Tutorial;
}

Vec2 ScreenLayer::origin(Floor floor) {
    return screenUp() * static_cast<float>(floor);
}

Ref<SelectionManager> ScreenLayer::makeGarage() {
    // A deletion or reloaded data can leave the page past the end, so it is brought back into
    // range first.
    selectedPage = std::clamp(selectedPage, 1, garagePages(savedRoverCount()));
    return SelectionManager::create();
}

void ScreenLayer::openGarage() {
    close(garage);
    garage = open(makeGarage(), Floor::First, kGarageZOrder);
}

void ScreenLayer::slide(Direction direction, std::function<void()> onArrival) {
    playWhoosh();
    const Vec2 offset = screenUp() * static_cast<float>(direction);
    race_.run(moveBy(kSlideSeconds, offset, Ease::SineInOut));
    // The y of each floor is compared exactly, so no rounding error may be carried from slide to slide.
    const float floors = std::round((getPositionY() + offset.y) / screenUp().y);
    auto move = moveTo(kSlideSeconds, screenUp() * floors, Ease::SineInOut);
    run(onArrival ? sequence(std::move(move), call(std::move(onArrival))) : std::move(move));
}

void ScreenLayer::dimTo(int opacity, float seconds) {
    dimOverlay->setVisible(true);
    // An earlier fade that is still running would go on changing the opacity against the new one.
    dimOverlay->stopAllActions();
    dimOverlay->run(fadeTo(seconds, opacity));
}

Vec2 ScreenLayer::garageSpot() {
    return origin(Floor::First) + SelectionManager::roverSpot();
}

bool ScreenLayer::storeEditorRover() {
    if (!editor || !editor->rover) return false;
    currentRover = editor->rover;
    auto& save = GameSaveData::getInstance();
    // A new rover goes to the end of the save, so with 2 saved it becomes the third, on page 3.
    // The caller must then leave the NewRover state, or another call would add the rover a second
    // time.
    if (state() == ScreenState::NewRover) {
        save.addRover(currentRover->toRecord());
        selectedPage = savedRoverCount();
    } else {
        save.editRover(selectedPage - 1, currentRover->toRecord());
    }
    return true;
}

void ScreenLayer::releaseRover() {
    if (currentRover) currentRover->removeFromParent();
    currentRover = nullptr;
}

void ScreenLayer::showSavedCoins() const {
    if (garage) garage->resetCoins();
    if (results) results->resetCoins();
    if (menu) menu->resetCoins();
}

}  // namespace marevane
