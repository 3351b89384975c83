#pragma once

namespace marevane {

class ScreenLayer;

/// The ways between the screens outside a race. Its caller has made sure that the layer is at rest.
class Navigation {
public:
    explicit Navigation(ScreenLayer& layer) : layer_(layer) {}

    void enterGarage();
    void leaveGarage();

    void buildRover();
    void editRover();
    void leaveEditor();

    void enterBank();
    void leaveBank();

    void enterLeaderboard();
    void leaveLeaderboard();

    void openLevelStats();
    void levelStatsClosed();

private:
    /// Sets the state of the screen that the bank, the leaderboards or the level stats were opened from.
    void returnToCaller();
    void resumeCaller();

    ScreenLayer& layer_;
};

}  // namespace marevane
