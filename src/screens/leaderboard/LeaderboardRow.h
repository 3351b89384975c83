#pragma once

#include <string>
#include <vector>

#include "framework/data/CustomSaveData.h"

namespace marevane {

/// One player on a podium or in a list.
struct LeaderboardRow {
    bool own = false;
    std::string loginId;
    std::string loginType;
    std::string socialId;
    std::string firstName;
    std::string country;  ///< Upper case.
    std::string roverName;
    std::string roverFlag;  ///< "true" with a rover and "false" without; the backend may send anything.
    int level = 0;          ///< The best distance, in metres.
    int points = 0;         ///< Cups.

    /// What is missing from the backend's entry reads as empty or 0.
    static LeaderboardRow fromEntry(const Json::Value& entry);
    /// The player, as this device knows them.
    static LeaderboardRow ofPlayer();

    int score(LdbType order) const { return order == LdbType::Level ? level : points; }
    bool hasRover() const { return roverFlag == "true"; }
    bool isSocial() const;
    /// "First name - Rover", less what the player does not have.
    std::string name() const;
    /// Empty without a social login.
    std::string pictureAddress(const std::string& host) const;
};

using LeaderboardRows = std::vector<LeaderboardRow>;

/// The first three of `top`. The player takes the place of their own entry or goes before an equal score,
/// but is not added for a higher one: the podium is the backend's word.
LeaderboardRows podiumRows(const Json::Value& top, const LeaderboardRow& player, LdbType order);

/// `entries`, less the nameless, with the player before the first score they reach. When their own entry
/// comes earlier it stands for them; when neither happens they are left out.
LeaderboardRows listRows(const Json::Value& entries, const LeaderboardRow& player, LdbType order);

}  // namespace marevane
