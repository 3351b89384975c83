#pragma once

#include "race/RaceTypes.h"

namespace marevane {

class ScreenLayer;
class WorldDrift;

/// The ways into a race and out of it. Its caller has made sure that the layer is at rest.
class RaceFlow {
public:
    RaceFlow(ScreenLayer& layer, WorldDrift& drift) : layer_(layer), drift_(drift) {}

    /// From the garage or the editor. False, with nothing changed, when there is no rover to race.
    bool launch(RaceMode mode);

    void offerContinue();
    void grantContinue();
    void showResults(bool win);

    void replay();
    void goHome();
    /// From the results, or from a race that the player quits.
    void returnToGarage();

private:
    bool takeRover();
    void flyRoverToStart(RaceMode mode);
    void startRace();
    void dismissResults();

    ScreenLayer& layer_;
    WorldDrift& drift_;
};

}  // namespace marevane
