#pragma once

#include <array>
#include <optional>
#include <vector>

#include "framework/data/Guarded.h"
#include "framework/data/RoverRecord.h"
#include "framework/data/SaveData.h"

namespace marevane {

/// The points that lead from this level to the next.
int pointsToComplete(int level);

/// The order of a leaderboard, in the backend's words: by best distance or by cups.
enum class LdbType { Level = 0, Points = 1 };

/// The game's progress: counters, rovers, the day's score, tutorial flags and cached backend lists.
class CustomSaveData : public SaveData {
public:
    static constexpr int kLastLevel = 10;
    static constexpr int kScoreAtLastLevel = 1'000'000;

    static engine::Ref<CustomSaveData> createWithData(const Json::Value& progress, const Json::Value& save,
                                                      const Json::Value& local, const Json::Value& cache);
    static engine::Ref<CustomSaveData> createWithDefaultData();

    bool initWithData(const Json::Value& progress, const Json::Value& save, const Json::Value& local,
                      const Json::Value& cache);
    bool initFromFile() { return setUp(true); }
    Json::Value getDefaultData() const override;
    /// The game derives nothing from its counters.
    void _recalcUserData() {}

    int getLevel() const { return counters_[Level]; }
    /// Points within the current level.
    int getScore() const { return counters_[Score]; }
    int getCups() const { return counters_[Cups]; }
    int getCoins() const { return counters_[Coins]; }
    /// Metres, in single-player races.
    int getBest() const { return counters_[Best]; }
    void setLevel(int level) { setCounter(Level, level); }
    /// Ignored unless the points are below the level's step.
    void setScore(int points);
    void setCups(int cups) { setCounter(Cups, cups); }
    void setCoins(int coins) { setCounter(Coins, coins); }
    void setBest(int metres) { setCounter(Best, metres); }

    /// Walks up as many levels as the points complete.
    void addScore(int points);
    void addCups(int delta);
    /// Also records a pending transaction. `reason` is the store's transaction id for a purchase, and a
    /// `timestamp` of 0 stands for now.
    void addCoins(int amount, bool save = false, const std::string& reason = {}, std::int64_t timestamp = 0);
    /// A price is a negative amount.
    bool canSpend(int amount) const;
    void updateCoinsForServerUpdate(long long coins) override;

    /// The best distance.
    std::string getProgressDataLevel() const override;
    /// The cups.
    std::string getProgressDataPoints() const override;
    std::string getProgressDataCoins() const override;
    /// The name of the best rover.
    std::string getProgressDataCustomField1() const override;
    /// "true" once the player has built a rover.
    std::string getProgressDataCustomField2() const override;
    std::string getProgressDataCustomField3() const override;
    std::string getProgressDataCustomField4() const override;
    std::string getProgressDataCustomField5() const override;

    /// The player's rovers in garage order. A refused record keeps its place, as an empty entry.
    std::vector<std::optional<RoverRecord>> getTarvels() const;
    void addRover(const RoverRecord& rover);
    /// The index just past the last appends; any other outside the list changes nothing.
    void editRover(int index, const RoverRecord& rover);
    void deleteRover(int index);
    /// Takes the list's farthest rover as the best one, unless the player's record was set with another.
    void updateBest(const Json::Value& list);

    /// Keeps the distance and its rover when it is the player's best of the local day.
    void updateTopToday(const RoverRecord& rover, int distance);
    /// The progress that leads the day, with "day_score" and "top_rover_today": the backend's or the
    /// player's own. Null when there is none. Forgets what is left from earlier days.
    Json::Value getTopToday();
    void setTopToday(const Json::Value& progress);
    Json::Value getLocalTopToday() const { return getProgress(); }

    // True while that tutorial is still to be shown.
    bool getTutorialCreation() const { return getTutorial("creation"); }
    bool getTutorialDiamond() const { return getTutorial("diamond"); }
    bool getTutorialCheckpoint() const { return getTutorial("checkpoint"); }
    bool getTutorialSP() const { return getTutorial("SP"); }
    bool getTutorialSPGameOver() const { return getTutorial("SPGameOver"); }
    bool getTutorialMP() const { return getTutorial("MP"); }
    bool getTutorialMPGameOver() const { return getTutorial("MPGameOver"); }
    void setTutorialCreation(bool due) { setTutorial("creation", due); }
    void setTutorialDiamond(bool due) { setTutorial("diamond", due); }
    void setTutorialCheckpoint(bool due) { setTutorial("checkpoint", due); }
    void setTutorialSP(bool due) { setTutorial("SP", due); }
    void setTutorialSPGameOver(bool due) { setTutorial("SPGameOver", due); }
    void setTutorialMP(bool due) { setTutorial("MP", due); }
    void setTutorialMPGameOver(bool due) { setTutorial("MPGameOver", due); }
    void resetTutorials();

    Json::Value getLeaderboardLevel() const { return getCustomJsonData("leaderboard_level"); }
    Json::Value getLeaderboardPoints() const { return getCustomJsonData("leaderboard_points"); }
    Json::Value getUsersLevel() const { return getCustomJsonData("users_level"); }
    Json::Value getUsersPoints() const { return getCustomJsonData("users_points"); }
    /// Users with their progress: the pool of bots.
    Json::Value getCustomLevel() const { return getCustomJsonData("custom_level"); }
    /// The next multiplayer opponent.
    Json::Value getCustomPoints() const { return getCustomJsonData("custom_points"); }
    void setLeaderboardLevel(const Json::Value& data) { setCustomJsonData("leaderboard_level", data); }
    void setLeaderboardPoints(const Json::Value& data) { setCustomJsonData("leaderboard_points", data); }
    void setUsersLevel(const Json::Value& users) { setCustomJsonData("users_level", users); }
    void setUsersPoints(const Json::Value& users) { setCustomJsonData("users_points", users); }
    void setCustomLevel(const Json::Value& users) { setCustomJsonData("custom_level", users); }
    void setCustomPoints(const Json::Value& user) { setCustomJsonData("custom_points", user); }

    using SaveData::getFriendsData;
    /// Best first.
    Json::Value getFriendsData(bool includeMe, LdbType order) const;
    static bool LevelGreater(const Json::Value& a, const Json::Value& b);
    static bool PointsGreater(const Json::Value& a, const Json::Value& b);

protected:
    void setProgress(Json::Value progress) override;
    Json::Value getProgress() const override;
    /// Only the store that owns the files has anything to do.
    virtual void startSave() {}

private:
    enum Counter { Level, Score, Cups, Coins, Best, CounterCount };

    /// Held to the range of int.
    void setCounter(Counter counter, long long value);
    bool getTutorial(const char* name) const;
    void setTutorial(const char* name, bool due);

    /// These count. The plain numbers in the progress document are only their echo.
    std::array<Guarded<int>, CounterCount> counters_;
};

}  // namespace marevane
