/*
 * Lets the race drive the screens through the RaceHost interface, without depending on UIManager
 * itself.
 */
#pragma once

#include "race/RaceHost.h"

namespace marevane {

class UIManager;

/// The screens, as the race sees them.
class FlowRaceHost final : public RaceHost {
public:
    explicit FlowRaceHost(UIManager& flow) : flow_(flow) {}

    void offerContinue() override;
    void showResults(bool win) override;
    void topOfDayPassed() override;

    void showTutorialDiamond() override;
    void showTutorialCheckpoint() override;
    void showTutorialSPGameOver() override;
    void showTutorialMPGameOver(bool win) override;

    void loadInterstitial() override;
    void displayInterstitial() override;

    Rover* racingRover() const override;
    int racingRoverIndex() const override;

    float screenLayerY() const override;
    bool isScreenLayerBusy() const override;

private:
    // Not owned. UIManager holds this host among its own parts, so the reference lasts as long as
    // the host does.
    UIManager& flow_;
};

}  // namespace marevane
