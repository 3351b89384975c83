/*
 * Relays what the race reports or asks to the part of the screens that handles it: UIManager for
 * offers, results and layer queries, TutorialManager for tutorials, KorvaFWHelper for
 * interstitials. It keeps no state of its own.
 */
#include "screens/flow/FlowRaceHost.h"

#include "framework/platform/KorvaFWHelper.h"
#include "screens/flow/UIManager.h"
#include "screens/tutorial/TutorialManager.h"

namespace marevane {

void FlowRaceHost::offerContinue() {
    // This callback serves both ways: it opens the offer unless the state is already
    // ContinueOffer, in which case it grants the continue.
    flow_.continueCallback(nullptr);
}

void FlowRaceHost::showResults(bool win) {
    flow_.completedCallback(win);
}

void FlowRaceHost::topOfDayPassed() {
    flow_.updateTopTodayWithPlayer();
}

void FlowRaceHost::showTutorialDiamond() {
    TutorialManager::getInstance().showTutorialDiamond();
}

void FlowRaceHost::showTutorialCheckpoint() {
    TutorialManager::getInstance().showTutorialCheckpoint();
}

void FlowRaceHost::showTutorialSPGameOver() {
    TutorialManager::getInstance().showTutorialSPGameOver();
}

void FlowRaceHost::showTutorialMPGameOver(bool win) {
    TutorialManager::getInstance().showTutorialMPGameOver(win);
}

void FlowRaceHost::loadInterstitial() {
    KorvaFWHelper::loadInterstitial();
}

void FlowRaceHost::displayInterstitial() {
    KorvaFWHelper::displayInterstitial();
}

// The pointer is borrowed from currentRover and is null once releaseRover() has run.
Rover* FlowRaceHost::racingRover() const {
    return flow_.currentRover.get();
}

int FlowRaceHost::racingRoverIndex() const {
    // Pages count from 1 and saved rovers from 0, so page 3 is rover 2.
    return flow_.selectedPage - 1;
}

float FlowRaceHost::screenLayerY() const {
    return flow_.getPositionY();
}

bool FlowRaceHost::isScreenLayerBusy() const {
    return flow_.isBusy();
}

}  // namespace marevane
