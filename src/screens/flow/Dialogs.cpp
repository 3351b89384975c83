/*
 * Asks the player to confirm ending a race or deleting a rover, and acts on the answer after
 * checking that the game is still in a state where it applies. A dialog passes its tag and button
 * to the callback it was given, which UIManager routes back to handleAnswer(). A wish to quit is
 * kept in quitWanted_ until quitIfWanted(), polled from UIManager::update(), finds the layer at
 * rest.
 */
#include "screens/flow/Dialogs.h"

#include <utility>

#include "framework/data/GameSaveData.h"
#include "race/control/GameManager.h"
#include "screens/common/Sounds.h"
#include "screens/flow/BackendSync.h"
#include "screens/flow/UIManager.h"
#include "screens/garage/SelectionManager.h"

namespace marevane {

using namespace engine;
using Button = NativeAlert::ButtonType;

void Dialogs::askToQuit(NativeAlert::Callback answer) {
    if (flow_.state() != ScreenState::Racing) return;
    quitWanted_ = false;
    const bool pauses = flow_.race().raceMode == RaceMode::SinglePlayer;
    if (pauses) {
        flow_.setState(ScreenState::QuitConfirmation);
        ++pauses_;
    }
    // The answer carries the pause number it was asked under. If the dialog of pause 1 is answered
    // after a second pause has made pauses_ 2, the answer is dropped and cannot resume or end the
    // newer pause.
    const auto unlessSuperseded = [this, pause = pauses_, answer = std::move(answer)](int tag,
                                                                                      Button button) {
        if (pause == pauses_) answer(tag, button);
    };
    NativeAlert::showWithCallback("Quit", "Would you like to quit?", "Play on", "End game", "",
                                  pauses ? kQuitPausedRace : kQuitRunningRace,
                                  whileAlive(&flow_, unlessSuperseded));
}

void Dialogs::askToDelete(NativeAlert::Callback answer) {
    playClick();
    // deleteRover() reads selectedPage when the answer arrives, so an answer given after a change
    // of page would hit a different rover.
    const auto forThatPage = [this, page = flow_.selectedPage, answer = std::move(answer)](int tag,
                                                                                           Button button) {
        if (page == flow_.selectedPage) answer(tag, button);
    };
    NativeAlert::showWithCallback("Delete rover", "Are you sure?", "No", "Yes", "", kDeleteRover,
                                  whileAlive(&flow_, forThatPage));
}

void Dialogs::handleAnswer(int tag, Button button) {
    // However the dialog was closed, its pause is over.
    if (tag == kQuitPausedRace && flow_.state() == ScreenState::QuitConfirmation) {
        flow_.setState(ScreenState::Racing);
    }
    if (button != Button::Return) return;

    const ScreenState state = flow_.state();
    if (tag == kDeleteRover) {
        if (state == ScreenState::Garage && !flow_.isBusy()) deleteRover();
    } else if (tag == kQuitRunningRace && state == ScreenState::GameOver) {
        flow_.backCallback(nullptr);
    } else if (tag == kQuitPausedRace || tag == kQuitRunningRace) {
        // The only tutorial that can come up behind a dialog that pauses is the one that ends a launch.
        quitWanted_ =
            state == ScreenState::Racing || (tag == kQuitPausedRace && state == ScreenState::Tutorial);
        quitIfWanted();
    }
}

void Dialogs::quitIfWanted() {
    if (flow_.isBusy() || flow_.state() == ScreenState::Tutorial) return;
    // The wish is cleared even when the state is not Racing, so that it cannot end a later race.
    if (std::exchange(quitWanted_, false) && flow_.state() == ScreenState::Racing)
        flow_.backCallback(nullptr);
}

void Dialogs::deleteRover() {
    playSound("fx_delete_Rover.mp3", 0.4f);
    GameSaveData::getInstance().deleteRover(flow_.selectedPage - 1);
    sendProgress();
    // With 3 rovers left this asks for page 4, the one after the last rover; openGarage() clamps
    // it to the pages there are.
    flow_.selectedPage = savedRoverCount() + 1;
    flow_.openGarage();
}

}  // namespace marevane
