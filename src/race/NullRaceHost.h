/*
 * Stands in for the screens so that a race can run alone: requests are dropped and questions get
 * fixed answers, with no garage rover racing and no slide under way.
 */
#pragma once

#include "race/RaceHost.h"

namespace marevane {

/// The host of a race with no screens around it.
class NullRaceHost : public RaceHost {
public:
    void offerContinue() override {}
    void showResults(bool) override {}
    void topOfDayPassed() override {}
    void showTutorialDiamond() override {}
    void showTutorialCheckpoint() override {}
    void showTutorialSPGameOver() override {}
    void showTutorialMPGameOver(bool) override {}
    void loadInterstitial() override {}
    void displayInterstitial() override {}
    Rover* racingRover() const override { return nullptr; }
    int racingRoverIndex() const override { return 0; }
    float screenLayerY() const override { return 0; }
    bool isScreenLayerBusy() const override { return false; }
};

}  // namespace marevane
