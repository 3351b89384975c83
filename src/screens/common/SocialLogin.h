#pragma once

#include <functional>

#include "screens/common/LoadingUI.h"

namespace marevane {

/// Whether the saved login is one through the social network.
bool hasSocialLogin();

/// The loading overlay of a social login: first the social network is asked, then the backend. It lifts
/// whatever either of them answers, and also when one of them never does.
class SocialLogin : public LoadingUI {
public:
    /// Called once, after the overlay has lifted, with `hasSocialLogin()`.
    using Finished = std::function<void(bool loggedIn)>;

    /// Clicks, covers `screen` and starts the login. The handle reads as null again once it is over. A
    /// screen that goes takes its login along, so `finished` may capture the screen's `this`.
    static engine::Weak<SocialLogin> start(engine::Node& screen, Finished finished);

    explicit SocialLogin(Finished finished) : finished_(std::move(finished)) {}
    bool init() override;
    void update(float seconds) override;

private:
    enum class Stage { AskingSocialNetwork, WaitingForTurn, AskingBackend, Answered };

    void fbDidLoginCallback();
    void fbDidNotLoginCallback();
    void finish();

    Finished finished_;
    Stage stage_ = Stage::AskingSocialNetwork;
};

}  // namespace marevane
