#pragma once

#include <memory>
#include <optional>

#include "engine/core/Singleton.h"
#include "framework/platform/NativeAlert.h"
#include "screens/flow/ScreenLayer.h"

namespace marevane {

/// The screen flow: every change of screen goes through here, and the screen state follows. A sender is
/// the tapped item, or null for a call from code. Nothing starts while the layer is busy.
class UIManager : public ScreenLayer, public engine::Singleton<UIManager> {
public:
    UIManager();
    ~UIManager() override;
    bool init() override;
    void update(float seconds) override;

    // Between the screens outside a race.
    void playCallback(engine::Object* sender);
    void addRoverCallback(engine::Object* sender);
    void editCallback(engine::Object* sender);
    void bankCallback(engine::Object* sender);
    void leaderboardCallback(engine::Object* sender);
    void levelCallback(engine::Object* sender);
    /// Every way back. The garage is left only with a sender, the level stats only without one.
    void backCallback(engine::Object* sender);

    // Into a race and out of it.
    void launchSPCallback(engine::Object* sender);
    void launchMPCallback(engine::Object* sender);
    /// Opens the continue offer or, when that is open, resumes the race.
    void continueCallback(engine::Object* sender);
    void completedCallback(bool win);
    void replayCallback(engine::Object* sender);
    void goHomeCallback(engine::Object* sender);

    // Questions to the player.
    void delCallback(engine::Object* sender);
    void exitCallback(engine::Object* sender);
    /// The quit dialog with another receiver of its answer.
    void askToQuit(NativeAlert::Callback answer);
    void confirmCallback(int tag, NativeAlert::ButtonType button);

    /// The local progress has been replaced. With `rebuild`, a screen that shows the old one goes.
    void reloadData(bool rebuild);
    void saveEditedRover();
    void animateRewardCoins(int amount);
    void updateTopTodayWithPlayer();

private:
    struct Parts;

    bool isFree() const { return !isBusy() && !isCovered(); }
    /// Gives the garage or the editor its buttons back.
    void refuseLaunch(engine::Object* sender);
    void rebuildScreen();

    std::unique_ptr<Parts> parts_;
    bool rebuildWanted_ = false;
    std::optional<ScreenState> loggedState_;  ///< The verbose log tells where the screens come to rest.
};

}  // namespace marevane
