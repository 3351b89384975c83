/*
 * Keeps a second set of books beside the game's own and demands that they agree. Purchases and
 * videos are credited when the platform reports them, races when they end, and boosts when a
 * finger lifts; audit() then compares the totals. Each new total joins the list of states that may
 * be on disk, and open() accepts only one of these after a restart. open() therefore has to run
 * before the first audit().
 */
#include "monkey/Ledger.h"

#include <algorithm>
#include <map>

#include "engine/core/NotificationCenter.h"
#include "engine/graphics/Label.h"
#include "framework/platform/EventNames.h"
#include "monkey/Violation.h"
#include "monkey/Wiretap.h"
#include "race/Tuning.h"
#include "race/vehicle/Player.h"
#include "screens/results/GameOverUI.h"
#include "support/GameDriver.h"

namespace marevane::test {

using namespace engine;

namespace {

constexpr int kStartCoins = 50;
constexpr int kStartCups = 100;
constexpr int kVideoCoins = 25;

int coinsInPack(const std::string& productId) {
    const std::map<std::string, int> packs{{"pallamor.marevane.pack01", 500},
                                           {"pallamor.marevane.pack02", 2500},
                                           {"pallamor.marevane.pack03", 6500}};
    // An unknown product is worth 0, which creditPurchase() takes as nothing to credit.
    return packs.contains(productId) ? packs.at(productId) : 0;
}

/// The four boosts stand at one to four fifths of the screen's width.
int priceOfBoostAt(Vec2 point) {
    constexpr std::array kFields{"coin_speed", "coin_jump", "coin_fly", "coin_noclip"};
    // At width 500 a tap at x = 210 gives 2.1, rounded to 2, which is "coin_jump". Taps at the
    // very edges are clamped to the first or last boost.
    const long fifth = std::lround(5 * point.x / visibleSize().width);
    return tuning::global(kFields.at(std::clamp(fifth, 1L, 4L) - 1));
}

// Reads the outcome from the text that the player sees; only direct children are searched.
bool announcesWin(const Node& results) {
    return std::ranges::any_of(results.getChildren(), [](const auto& child) {
        const auto* label = dynamic_cast<const Label*>(child.get());
        return label && label->getString() == "YOU WIN";
    });
}

}  // namespace

void Ledger::open(JavaMethodTable& java) {
    const GameSaveData& save = GameDriver::save();
    // The first launch has nothing to compare with, so whatever the game starts with is accepted.
    if (maybeOnDisk_.empty()) maybeOnDisk_ = {{save.getCoins(), save.getCups()}};
    // Searched from the newest, so that of several entries with equal totals the latest purchases
    // count.
    const auto loaded = std::find_if(maybeOnDisk_.rbegin(), maybeOnDisk_.rend(), [&](const Books& books) {
        return books.coins == save.getCoins() && books.cups == save.getCups();
    });
    require(loaded != maybeOnDisk_.rend(), "the game came back with {} coins and {} cups", save.getCoins(),
            save.getCups());
    // Copied before the next line replaces the list that `loaded` points into.
    books_ = *loaded;
    maybeOnDisk_ = {books_};
    // A race or video cut off by the restart pays nothing.
    raceIsOpen_ = rewardIsDue_ = false;

    tapMessages(java, std::bind_front(&Ledger::hear, this));
    auto& center = NotificationCenter::getInstance();
    center.addObserver(this, events::kUnityAdsReward, [this] { creditVideo(); });
    center.addObserver(this, events::kProductPurchased,
                       [this](const std::any& report) { creditPurchase(std::any_cast<ValueMap>(report)); });
}

void Ledger::hear(const std::string& name, const Value& params) {
    journal_.note("game says {}", name);
    // What the state is at this question decides whether the coming reward is paid in coins.
    if (name == "canShowAds") videoIsForCoins_ = GameDriver::state() == ScreenState::Bank;
    if (name == "showIncentVideo") rewardIsDue_ = true;

    const std::string id = params["transaction_id"].asString();
    // After this message the game must never come back without the purchase, so older states that
    // lack it are struck out. The current books are added first; they contain the purchase, so the
    // list cannot become empty.
    if (name == "finishTransaction" && books_.purchases.contains(id)) {
        maybeOnDisk_.push_back(books_);
        std::erase_if(maybeOnDisk_, [&](const Books& books) { return !books.purchases.contains(id); });
    }
}

void Ledger::creditPurchase(const Value& report) {
    const int coins = coinsInPack(report["product_id"].asString());
    // insert() reports false for a transaction already credited, so a pack of 500 delivered twice
    // under one id still adds 500.
    if (coins > 0 && books_.purchases.insert(report["transaction_id"].asString()).second)
        books_.coins += coins;
}

void Ledger::creditVideo() {
    // Uses up the claim, so a second report for the same video pays nothing.
    if (!std::exchange(rewardIsDue_, false)) return;
    if (videoIsForCoins_) books_.coins += kVideoCoins;
    rewardedInRace_ = true;
}

void Ledger::startOver() {
    // The list of purchases becomes empty too.
    books_ = {kStartCoins, kStartCups};
}

void Ledger::audit(std::optional<Vec2> released) {
    // Has to come first, since a race that has just ended changes the expected totals.
    followRace();
    const GameSaveData& save = GameDriver::save();
    // A boost is charged only if the game really holds fewer coins than expected. The check below
    // then demands that the difference is exactly the price.
    if (released && GameDriver::flow().hud && save.getCoins() < books_.coins) {
        books_.coins -= priceOfBoostAt(*released);
    }

    require(save.getCoins() == books_.coins && books_.coins >= 0, "the player has {} coins, the ledger {}",
            save.getCoins(), books_.coins);
    require(save.getCups() == books_.cups, "the player has {} cups, the ledger {}", save.getCups(),
            books_.cups);
    if (books_ == maybeOnDisk_.back()) return;
    journal_.note("{} coins, {} cups", books_.coins, books_.cups);
    maybeOnDisk_.push_back(books_);
}

void Ledger::followRace() {
    const GameManager& race = GameDriver::race();
    // A new player object means a new race. racer_ is kept after settling, so a finished race
    // whose player still exists is not opened again.
    if (race.player && race.player.get() != racer_.get()) {
        require(!raceIsOpen_, "a race has begun before the last one was settled");
        racer_ = race.player;
        raceIsOpen_ = true;
        diamonds_ = 0;
        rewardedInRace_ = false;
    }
    if (!raceIsOpen_) return;

    // A quit forgets the diamonds as soon as it has booked them.
    diamonds_ = std::max(diamonds_, race.getDiamonds());
    // On a quit the state still says Racing although the race itself has stopped.
    const bool quit = race.state == ScreenState::Racing && !race.isRacing();
    if (quit || !(race.state == ScreenState::Racing || isPaused(race.state))) settleRace();
}

void Ledger::settleRace() {
    raceIsOpen_ = false;
    const GameManager& race = GameDriver::race();
    if (race.raceMode == RaceMode::SinglePlayer) {
        require(rewardedInRace_ || !(race.coinsDoubled || race.continueGranted), "a reward without a video");
        // 12 diamonds pay 12 coins, or 24 once doubled.
        books_.coins += race.coinsDoubled ? 2 * diamonds_ : diamonds_;
        return;
    }
    const auto& results = GameDriver::flow().results;
    // With 100 cups against 110 the lead is -10, so a win brings 40 and a loss costs 20; equal
    // players gain or lose 30. Computed in long long because the difference may not fit an int.
    // Without a results screen the race counts as lost.
    const long long lead = static_cast<long long>(books_.cups) - race.enemyCups;
    const long long change = results && announcesWin(*results) ? std::clamp(30 - lead, 18LL, 42LL)
                                                               : std::clamp(-30 - lead, -42LL, -18LL);
    books_.cups = std::max(books_.cups + static_cast<int>(change), 0);
}

}  // namespace marevane::test
