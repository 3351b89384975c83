#pragma once

#include "race/control/AdPacing.h"

namespace marevane {

class GameManager;
class GameSaveData;

/// Cups won or lost. Beating a stronger opponent pays more, and losing to one costs less.
int cupsAtStake(bool won, int ownCups, int enemyCups);

/// What lies between a race's last metre and its results.
class RaceEnd {
public:
    explicit RaceEnd(GameManager& race);

    /// Sounds, screenshot and adverts. False when the continue offer or a tutorial has opened, whose
    /// closing will end the race again.
    bool windDown(bool win, bool byRule);
    void bookRewards(bool win);

private:
    bool offerContinue();
    void paceAdverts();
    bool isTutorialDue() const;
    void showTutorial(bool win);
    void bookRun();
    bool isMultiplayer() const;

    GameManager& race_;
    GameSaveData& save_;
    AdPacing adPacing_;
};

}  // namespace marevane
