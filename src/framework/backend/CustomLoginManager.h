#pragma once

#include <functional>
#include <string>

#include "engine/core/Singleton.h"
#include "framework/backend/LoginManager.h"

namespace marevane {

/// The game's backend client: leaderboards, other players' rovers and the top of the day. Where the server
/// and the device disagree, the local progress wins.
class CustomLoginManager : public LoginManager, public engine::Singleton<CustomLoginManager> {
public:
    static constexpr auto DID_GET_USER_LEVEL = "userLevelSync";
    static constexpr auto DID_GET_USER_POINT = "userPointSync";
    static constexpr auto DID_GET_LEADERBOARD_LEVEL = "leaderboardLevelSync";
    static constexpr auto DID_GET_LEADERBOARD_POINT = "leaderboardPointSync";
    static constexpr auto DID_GET_TOP_TODAY = "topTodaySync";

    /// Called when the progress has been replaced and the screens must show it anew.
    void setReloadHandler(std::function<void()> reload) { reload_ = std::move(reload); }

    /// The four lists of the leaderboards screen.
    void getAllLeaderboardsUserData();
    /// The pool of bots, and an opponent.
    void getAllCustomData();
    void getTopTodayData();

    /// Players near the own best distance: a list to show, or with `custom` the bots and their rovers.
    void getUserDataLevel(bool custom);
    /// Players near the own cups: a list to show, or with `custom` those to pick an opponent from.
    void getUserDataPoints(bool custom);
    void getLeaderboardDataLevel();
    void getLeaderboardDataPoints();
    void getLeaderBoardsUserData();
    void getEnemyRover(const std::string& loginId);

    using LoginManager::getDefaultRequestParams;
    using LoginManager::handleResponseData;
    void handleResponseData(const std::string& tag, const Json::Value& data);

    void handleResponse(const std::string& tag, const Json::Value& data) override;
    Json::Value getDefaultRequestParams(bool withFriends) override;
    void handleLoginDeactivated() override;
    void handle6N(const Json::Value& answer) override { externalSyncLocal(answer); }
    void handle2N(const Json::Value& answer) override { switchUserLocal(answer); }
    /// The game plays on with its own progress in both cases.
    void handleLocalVersionOutdatedForServerResponse(const Json::Value& /*answer*/) override {}
    void handleFacebookUserChange() override {}
    void didChangeSaveData() override;
    Json::Value getMergedProgressDataCustom(const Json::Value& remote) override { return remote; }
    engine::Ref<CustomSaveData> getCustomSaveDataWithProgressData(const Json::Value& progress) override;

private:
    void pickOpponent(const Json::Value& candidates);

    std::function<void()> reload_;
};

}  // namespace marevane
