#pragma once

#include <bitset>

#include "engine/ui/MenuItem.h"

namespace marevane {

class LeaderboardPanel;
enum class LdbScope;

/// Two panels side by side: by best distance, and by cups. They show the cached rankings at once, and
/// fresh ones when a login and then all four have come back.
class LeaderboardUI : public engine::Node {
public:
    static engine::Ref<LeaderboardUI> create() { return engine::make<LeaderboardUI>(); }

    bool init() override;

    void backCallback(engine::Object* sender);
    void globalSPCallback(engine::Object* sender);
    void friendSPCallback(engine::Object* sender);
    void globalMPCallback(engine::Object* sender);
    void friendMPCallback(engine::Object* sender);
    void fbLoginCallback(engine::Object* sender);

    // Each draws a podium or makes a list anew.
    void showTopSP();
    void showTopMP();
    void showGlobalSP();
    void showGlobalMP();
    void showFriendSP();
    void showFriendMP();

    void loginCallback();
    void topSPReadyCallback() { markReady(TopSP); }
    void topMPReadyCallback() { markReady(TopMP); }
    void globalSPReadyCallback() { markReady(GlobalSP); }
    void globalMPReadyCallback() { markReady(GlobalMP); }
    void friendsReadyCallback() { markReady(Login); }
    void checkForReadyToShow();

    /// The social login is over, for better or worse.
    void fbConfirmLoginCallback(bool loggedIn);

private:
    enum Answer { TopSP, TopMP, GlobalSP, GlobalMP, Login, AnswerCount };

    void addPanels(engine::Node& board, float centerY);
    void selectTab(LeaderboardPanel& panel, LdbScope scope);
    void markReady(Answer answer);
    void observe(const char* event, void (LeaderboardUI::*handler)());
    bool isBusy() const;
    void setButtonsEnabled(bool enabled);

    engine::Ref<LeaderboardPanel> singlePlayer_;
    engine::Ref<LeaderboardPanel> multiplayer_;
    engine::Ref<engine::MenuItem> back_;
    engine::Weak<engine::Node> loading_;
    std::bitset<AnswerCount> ready_;
};

}  // namespace marevane
