// The player's rovers, the best of them, and the best of the day.

#include "framework/data/CustomSaveData.h"
#include "framework/data/Json.h"
#include "framework/services/Utils.h"

namespace marevane {
namespace {

constexpr const char* kRovers = "Tarvels";
constexpr const char* kDayScore = "day_score";
constexpr const char* kDayScoreTime = "day_score_timestamp";
constexpr const char* kDayRover = "top_rover_today";
constexpr const char* kTopToday = "top_today";

// Returns a reference and not a copy, so the result must not be used after the list has been
// changed.
const Json::Value& roversOf(const Json::Value& progress) {
    return json::elements(json::member(progress, kRovers));
}

int roverCount(const Json::Value& progress) {
    return static_cast<int>(roversOf(progress).size());
}

// Score and time count only as a pair, since a score without its time could not be assigned to a
// day.
bool hasDayScore(const Json::Value& progress) {
    return json::has(progress, kDayScore) && json::has(progress, kDayScoreTime);
}

int dayScoreOf(const Json::Value& progress) {
    return json::asInt(json::member(progress, kDayScore));
}

bool isOfToday(const Json::Value& progress) {
    return Utils::isToday(json::asDouble(json::member(progress, kDayScoreTime)));
}

}  // namespace

std::vector<std::optional<RoverRecord>> CustomSaveData::getTarvels() const {
    std::vector<std::optional<RoverRecord>> rovers;
    for (const Json::Value& record : roversOf(progressData_)) rovers.push_back(RoverRecord::fromJson(record));
    return rovers;
}

void CustomSaveData::addRover(const RoverRecord& rover) {
    saveData_["game_custom_field2"] = "true";
    // The count is the index just past the last rover, so editRover appends and then looks for a
    // new best.
    editRover(roverCount(progressData_), rover);
}

void CustomSaveData::editRover(int index, const RoverRecord& rover) {
    // Besides refusing bad indexes this keeps the array dense: writing to index 5 of a list of 3
    // would make the JSON library extend it with null entries.
    if (index < 0 || index > roverCount(progressData_)) return;
    Json::Value& rovers = json::arrayAt(progressData_, kRovers);
    rovers[index] = rover.toJson();
    updateBest(rovers);
}

void CustomSaveData::deleteRover(int index) {
    if (index < 0 || index >= roverCount(progressData_)) return;
    Json::Value& rovers = progressData_[kRovers];
    Json::Value removed;
    rovers.removeIndex(static_cast<Json::ArrayIndex>(index), &removed);
    // An emptied list is stored as null. updateBest then finds no rovers and leaves the best one
    // as it was.
    if (rovers.empty()) rovers = Json::nullValue;
    updateBest(rovers);
}

void CustomSaveData::updateBest(const Json::Value& list) {
    // The first rover is the fallback when no record has a distance above 0.
    const Json::Value* farthest = &json::element(list, 0);
    int distance = 0;
    for (const Json::Value& record : json::elements(list)) {
        const int reached = json::asInt(json::member(record, "max_dist"));
        // Ties go to the earlier rover: with 300, 500 and 500 the second one is taken.
        if (reached <= distance) continue;
        distance = reached;
        farthest = &record;
    }
    // If the player's best is 800 and the farthest rover in the list reached 500, the record was
    // set with another rover, so name and best_rover stay. An equal distance does update them,
    // which carries an edited name or design over.
    if (roverCount(progressData_) == 0 || distance < getBest()) return;
    saveData_["game_custom_field1"] = json::asString(json::member(*farthest, "name"));
    progressData_["best_rover"] = *farthest;
}

void CustomSaveData::updateTopToday(const RoverRecord& rover, int distance) {
    // An equal distance keeps the earlier rover. A score from another day is replaced however high
    // it was.
    if (hasDayScore(progressData_) && isOfToday(progressData_) && dayScoreOf(progressData_) >= distance)
        return;
    progressData_[kDayScoreTime] = Utils::getTimeStamp();
    progressData_[kDayScore] = distance;
    progressData_[kDayRover] = rover.toJson();
    // The day's distance stands in day_score, so the stored rover goes without its own record.
    progressData_[kDayRover].removeMember("max_dist");
}

Json::Value CustomSaveData::getTopToday() {
    Json::Value& top = saveData_[kTopToday];
    // Anything not dated today is dropped first, so that an old score cannot beat the player's own
    // of today.
    if (!isOfToday(top)) top = Json::nullValue;

    // The player's own score must be strictly higher: against a stored 400, an own 400 leaves the
    // stored progress in the lead and 450 takes it.
    if (hasDayScore(progressData_) && (top.isNull() || dayScoreOf(progressData_) > dayScoreOf(top))) {
        // The date is checked only once the own score would lead. If it is from another day, its
        // three fields are cleared and the stored progress, or null, is returned.
        if (isOfToday(progressData_)) return getProgress();
        for (const char* key : {kDayScore, kDayScoreTime, kDayRover}) progressData_[key] = Json::nullValue;
    }
    return top;
}

void CustomSaveData::setTopToday(const Json::Value& progress) {
    saveData_[kTopToday] = progress;
}

}  // namespace marevane
