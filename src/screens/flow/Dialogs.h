#pragma once

#include "framework/platform/NativeAlert.h"

namespace marevane {

class UIManager;

/// The questions that the platform asks for us. The game runs on behind them, so an answer is acted on
/// only where it still makes sense.
class Dialogs {
public:
    explicit Dialogs(UIManager& flow) : flow_(flow) {}

    /// During a race only. A single-player race pauses; an opponent does not wait.
    void askToQuit(NativeAlert::Callback answer);
    void askToDelete(NativeAlert::Callback answer);
    void handleAnswer(int tag, NativeAlert::ButtonType button);
    /// "End game" waits for the end of a launch or a replay's start, and of the tutorial that may follow.
    void quitIfWanted();

private:
    enum Tag { kQuitPausedRace = 1, kQuitRunningRace = 2, kDeleteRover = 3 };

    void deleteRover();

    UIManager& flow_;
    int pauses_ = 0;  ///< Tells the dialog that paused the race from an earlier one.
    bool quitWanted_ = false;
};

}  // namespace marevane
