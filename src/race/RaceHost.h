#pragma once

namespace marevane {

class Rover;

/// What the race needs of the screens around it. Installed with `GameManager::setHost`.
class RaceHost {
public:
    virtual ~RaceHost() = default;

    virtual void offerContinue() = 0;
    virtual void showResults(bool win) = 0;
    /// The player has passed the day's top distance.
    virtual void topOfDayPassed() = 0;

    virtual void showTutorialDiamond() = 0;
    virtual void showTutorialCheckpoint() = 0;
    virtual void showTutorialSPGameOver() = 0;
    virtual void showTutorialMPGameOver(bool win) = 0;

    virtual void loadInterstitial() = 0;
    virtual void displayInterstitial() = 0;

    /// The garage's rover that is racing; null when there is none.
    virtual Rover* racingRover() const = 0;
    /// Its place in the saved rover list, from 0.
    virtual int racingRoverIndex() const = 0;

    virtual float screenLayerY() const = 0;
    /// The screen layer runs an action: a slide, or a delay before one.
    virtual bool isScreenLayerBusy() const = 0;
};

}  // namespace marevane
