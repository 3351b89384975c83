/*
 * Keeps the game's counters in two forms, as guarded values that count and as plain numbers in the
 * progress document, and holds them together. setProgress fills the guarded values from a
 * document, setCounter writes both forms, and getProgress hands out a copy corrected from the
 * guarded values. The rules for levels, cups and coins are built on setCounter. The rest supplies
 * the default documents, the texts for the backend's progress fields, the tutorial flags and the
 * sorted friends list.
 */
#include "framework/data/CustomSaveData.h"

#include <algorithm>
#include <limits>

#include "engine/core/NotificationCenter.h"
#include "framework/data/Json.h"
#include "framework/data/StatsManager.h"
#include "framework/platform/GameEvents.h"
#include "framework/services/Utils.h"

namespace marevane {

using namespace engine;

namespace {

constexpr int kStartCups = 100;
constexpr int kStartCoins = 50;

/// In the order of `Counter`.
constexpr std::array kCounterKeys{"level", "score", "cups", "coins", "best"};

// True means still to be shown, so a new player and a reset both start with every tutorial due.
Json::Value allTutorialsDue() {
    Json::Value flags;
    for (const char* name : {"creation", "diamond", "checkpoint", "SP", "SPGameOver", "MP", "MPGameOver"}) {
        flags[name] = true;
    }
    return flags;
}

// Callers add in long long and narrow here, so 2147483647 + 1 stays at 2147483647 instead of
// overflowing.
int clampToInt(long long value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<long long>(value, Limits::min(), Limits::max()));
}

}  // namespace

int pointsToComplete(int level) {
    return StatsManager::getInstance().getLocalField<int>(level, "step");
}

Ref<CustomSaveData> CustomSaveData::createWithData(const Json::Value& progress, const Json::Value& save,
                                                   const Json::Value& local, const Json::Value& cache) {
    // Starts from a complete default object, which then takes over the four documents.
    auto data = createWithDefaultData();
    data->initWithData(progress, save, local, cache);
    return data;
}

Ref<CustomSaveData> CustomSaveData::createWithDefaultData() {
    auto data = make<CustomSaveData>();
    data->setUp(false);
    return data;
}

bool CustomSaveData::initWithData(const Json::Value& progress, const Json::Value& save,
                                  const Json::Value& local, const Json::Value& cache) {
    setDocuments(progress, save, local, cache);
    return true;
}

Json::Value CustomSaveData::getDefaultData() const {
    Json::Value defaults = SaveData::getDefaultData();
    Json::Value& user = defaults["_progressData"]["user"];
    user["level"] = 1;
    user["score"] = 0;
    user["cups"] = kStartCups;
    user["coins"] = kStartCoins;
    Json::Value& account = defaults["_saveData"];
    account["offlineProductionOfflineTime"] = Utils::getWholeTimeStamp();
    account["remoteSyncStatus"] = false;
    account["game_custom_field1"] = "";
    // The flag is text, not a boolean, since the custom fields are handed out as strings; addRover
    // turns it into "true".
    account["game_custom_field2"] = "false";
    defaults["_localData"]["tutorial"] = allTutorialsDue();
    return defaults;
}

void CustomSaveData::setProgress(Json::Value progress) {
    SaveData::setProgress(std::move(progress));
    for (std::size_t i = 0; i < counters_.size(); ++i) {
        // The index serves both arrays, so kCounterKeys and the Counter enum must change together.
        counters_[i] = json::asInt(json::member(progressData_, "user", kCounterKeys[i]));
    }
}

Json::Value CustomSaveData::getProgress() const {
    Json::Value progress = progressData_;
    for (std::size_t i = 0; i < counters_.size(); ++i) {
        // The guarded value wins. If the document says 9999 coins and the counter 50, the returned
        // copy says 50, while progressData_ itself stays as it was.
        if (json::asInt(json::member(progress, "user", kCounterKeys[i])) != counters_[i]) {
            json::objectAt(progress, "user")[kCounterKeys[i]] = counters_[i].get();
        }
    }
    return progress;
}

void CustomSaveData::setCounter(Counter counter, long long value) {
    counters_[counter] = clampToInt(value);
    // The echo is read back from the counter, so it shows the clamped value and not the one passed
    // in.
    json::objectAt(progressData_, "user")[kCounterKeys[counter]] = counters_[counter].get();
}

void CustomSaveData::setScore(int points) {
    // A score equal to the step is refused too, as it would already complete the level. Negative
    // points pass.
    if (points < pointsToComplete(getLevel())) setCounter(Score, points);
}

void CustomSaveData::addScore(int points) {
    // A negative stored level is raised to 0 before its step is looked up.
    int level = std::max(getLevel(), 0);
    long long score = static_cast<long long>(getScore()) + points;
    // If levels 1 and 2 took 100 and 200 points, a player at level 1 with 50 who gains 300 would
    // go from 350 to 250 to 50 and stand at level 3. Negative points leave the level alone, as the
    // loop only climbs.
    for (; level < kLastLevel && score >= pointsToComplete(level); ++level) score -= pointsToComplete(level);
    // The level must be set first, because setScore checks the points against the step of the
    // current level. For the same reason the fixed score of the last level is accepted only while
    // that level's step is larger.
    setLevel(level);
    setScore(level < kLastLevel ? clampToInt(score) : kScoreAtLastLevel);
}

void CustomSaveData::addCups(int delta) {
    // Losing 50 cups with 30 in hand leaves 0, not -20.
    setCounter(Cups, std::max(0LL, static_cast<long long>(getCups()) + delta));
}

void CustomSaveData::addCoins(int amount, bool save, const std::string& reason, std::int64_t timestamp) {
    // No check for a negative balance is made here; a caller that spends has to ask canSpend
    // first.
    setCounter(Coins, static_cast<long long>(getCoins()) + amount);
    // Before the save, so that the file never holds coins that the ledger lacks.
    addPendingTransaction(reason, amount, timestamp > 0 ? timestamp : Utils::getWholeTimeStamp());
    if (save) startSave();
}

bool CustomSaveData::canSpend(int amount) const {
    // With 50 coins, a price of -50 leaves 0 and is allowed, while -51 is not. The sum is taken in
    // long long, so it cannot overflow.
    return static_cast<long long>(getCoins()) + amount >= 0;
}

// Sets the balance outright and records no pending transaction, unlike addCoins. The event is
// posted only when the balance differs, after the counter has changed, so listeners read the new
// value.
void CustomSaveData::updateCoinsForServerUpdate(long long coins) {
    if (coins == getCoins()) return;
    setCounter(Coins, coins);
    NotificationCenter::getInstance().post(GameEvents::kUpdateCoins);
}

std::string CustomSaveData::getProgressDataLevel() const {
    return std::to_string(getBest());
}

std::string CustomSaveData::getProgressDataPoints() const {
    // Cups are whole, so the six decimals are fixed text: 120 becomes "120.000000".
    return std::to_string(getCups()) + ".000000";
}

std::string CustomSaveData::getProgressDataCoins() const {
    return std::to_string(getCoins());
}

std::string CustomSaveData::getProgressDataCustomField1() const {
    return json::asString(saveData_["game_custom_field1"]);
}

std::string CustomSaveData::getProgressDataCustomField2() const {
    return json::asString(saveData_["game_custom_field2"]);
}

std::string CustomSaveData::getProgressDataCustomField3() const {
    return json::asString(saveData_["game_custom_field3"]);
}

std::string CustomSaveData::getProgressDataCustomField4() const {
    return json::asString(saveData_["game_custom_field4"]);
}

std::string CustomSaveData::getProgressDataCustomField5() const {
    return json::asString(saveData_["game_custom_field5"]);
}

bool CustomSaveData::getTutorial(const char* name) const {
    return json::asBool(json::member(localData_, "tutorial", name));
}

void CustomSaveData::setTutorial(const char* name, bool due) {
    json::objectAt(localData_, "tutorial")[name] = due;
}

void CustomSaveData::resetTutorials() {
    localData_["tutorial"] = allTutorialsDue();
}

Json::Value CustomSaveData::getFriendsData(bool includeMe, LdbType order) const {
    Json::Value friends = getFriendsData(includeMe);
    // Any other order returns the list as the base class gives it.
    if (order != LdbType::Level && order != LdbType::Points) return friends;

    std::vector<Json::Value> entries;
    for (Json::Value& entry : friends) entries.push_back(std::move(entry));
    // The sort runs on a vector of entries moved out of the local copy. Being stable, it leaves
    // friends with equal values in their former order.
    std::ranges::stable_sort(entries, order == LdbType::Level ? LevelGreater : PointsGreater);
    // Stays null, not an empty array, when there are no friends.
    Json::Value sorted;
    for (Json::Value& entry : entries) sorted.append(std::move(entry));
    return sorted;
}

bool CustomSaveData::LevelGreater(const Json::Value& a, const Json::Value& b) {
    // Strictly greater, as the sort requires: equal entries must compare false both ways. It also
    // puts the highest first.
    return json::leadingInt(json::member(a, "level")) > json::leadingInt(json::member(b, "level"));
}

bool CustomSaveData::PointsGreater(const Json::Value& a, const Json::Value& b) {
    return json::leadingInt(json::member(a, "points")) > json::leadingInt(json::member(b, "points"));
}

}  // namespace marevane
