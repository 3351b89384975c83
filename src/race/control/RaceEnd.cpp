/*
 * Takes a race from its last metre to its booked rewards. `windDown` may be called several times
 * for one race: flags on the race controller and in the save tell it whether an offer or a
 * tutorial still has to come first, and it returns true once nothing does. `bookRewards` then pays
 * cups for a multiplayer race, or coins, score and records for a single run.
 */
#include "race/control/RaceEnd.h"

#include <algorithm>

#include "framework/data/GameSaveData.h"
#include "framework/services/AudioManager.h"
#include "framework/services/Screenshot.h"
#include "race/control/GameManager.h"
#include "race/rover/Rover.h"

namespace marevane {

using namespace engine;

namespace {

constexpr long long kEvenStake = 30;
constexpr long long kMinStake = 18;
constexpr long long kMaxStake = 42;
constexpr float kMusicFadeSeconds = 5;

void playLastBeep() {
    playSound("fx_beep_last.wav", 0.08f);
}

}  // namespace

int cupsAtStake(bool won, int ownCups, int enemyCups) {
    // Widened before subtracting so that extreme cup counts cannot overflow. With 100 cups against
    // 110 the lead is -10: a win pays 40 and a loss costs 20. Against 80 the lead is 20, and the
    // limits apply: a win pays 18, a loss costs 42.
    const long long lead = static_cast<long long>(ownCups) - enemyCups;
    return won ? std::clamp(kEvenStake - lead, kMinStake, kMaxStake)
               : -std::clamp(kEvenStake + lead, kMinStake, kMaxStake);
}

RaceEnd::RaceEnd(GameManager& race) : race_(race), save_(GameSaveData::getInstance()) {}

bool RaceEnd::windDown(bool win, bool byRule) {
    if (byRule) {
        if (offerContinue()) return false;
        if (isMultiplayer()) takeScreenshot();
        // An offer that was made but not granted has already played the beep when it opened, so it
        // is not played again.
        const bool offerDeclined = race_.continueOffered && !race_.continueGranted;
        if (!offerDeclined) playLastBeep();
    }
    AudioManager::getInstance().fadeOutMusic(kMusicFadeSeconds, "", 1, 0, 0, 1);
    paceAdverts();
    // A quit skips the tutorial. Otherwise showing it clears its saved flag, so the next call gets
    // past this point.
    if (!byRule || !isTutorialDue()) return true;
    showTutorial(win);
    return false;
}

bool RaceEnd::offerContinue() {
    const bool firstEnd = !race_.continueOffered && !race_.continueGranted;
    // The second offer needs the first to have been granted and at least one diamond to double.
    const bool mayDouble =
        race_.continueOffered && race_.continueGranted && !race_.coinsDoubled && race_.getDiamonds() >= 1;
    if (isMultiplayer() || (!firstEnd && !mayDouble)) return false;
    playLastBeep();
    // The first offer turns this true and the second turns it back to false. With
    // `continueGranted` still set, neither condition above can then hold, so there is no third
    // offer.
    race_.continueOffered = !race_.continueOffered;
    race_.host().offerContinue();
    return true;
}

void RaceEnd::paceAdverts() {
    const bool mayDisplay = !isTutorialDue() && !race_.coinsDoubled;
    const AdPacing::Step step = adPacing_.countRaceEnd(race_.getDist(Type::PLAYER), mayDisplay);
    if (step == AdPacing::Step::Load) race_.host().loadInterstitial();
    if (step == AdPacing::Step::Display) race_.host().displayInterstitial();
}

bool RaceEnd::isTutorialDue() const {
    return isMultiplayer() ? save_.getTutorialMPGameOver() : save_.getTutorialSPGameOver();
}

void RaceEnd::showTutorial(bool win) {
    if (isMultiplayer()) {
        race_.host().showTutorialMPGameOver(win);
        save_.setTutorialMPGameOver(false);
    } else {
        race_.host().showTutorialSPGameOver();
        save_.setTutorialSPGameOver(false);
    }
}

void RaceEnd::bookRewards(bool win) {
    if (!isMultiplayer()) return bookRun();
    // The stake is worked out from the cups held before the race, so it must be computed before
    // they are added. A loss adds a negative number.
    race_.cupsDelta = cupsAtStake(win, save_.getCups(), race_.enemyCups);
    save_.addCups(race_.cupsDelta);
}

void RaceEnd::bookRun() {
    const int metres = race_.getDist(Type::PLAYER);
    save_.addCoins(race_.earnedCoins());
    save_.addScore(race_.getScore());
    if (save_.getBest() < metres) save_.setBest(metres);

    Rover* rover = race_.host().racingRover();
    // Without a racing rover the coins, score and best distance are still booked, but no rover
    // record or day's top is.
    if (!rover) return;
    if (rover->maxDist < save_.getBest()) {
        rover->maxDist = save_.getBest();
        save_.editRover(race_.host().racingRoverIndex(), rover->toRecord());
    }
    // Like the score, a run of less than a metre books no day's top: one behind its start would
    // stand as a negative mark that the next race could never pass.
    if (metres >= 1) save_.updateTopToday(rover->toRecord(), metres);
}

bool RaceEnd::isMultiplayer() const {
    return race_.raceMode == RaceMode::Multiplayer;
}

}  // namespace marevane
