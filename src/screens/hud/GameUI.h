#pragma once

#include "engine/ui/MenuItem.h"

namespace marevane {

class BoostUI;
class CoinUI;
class ProgressBarUI;
class Rover;
class TopTodayUI;

/// The widgets over a race, and their ways in and out of the screen.
class GameUI : public engine::Node {
public:
    static engine::Ref<GameUI> create() { return engine::make<GameUI>(); }

    bool init() override;

    void exitDialogCallback(engine::Object* sender);

    /// The continue offer opens.
    void handleContinue();
    /// The continue was granted.
    void handleContinued();
    /// Only the progress bar stays, as the summary of the race.
    void handleGameOver();
    void handleReplay();
    /// The player leaves for the garage.
    void exitCallback(engine::Object* sender);

    void updateTopTodayWithPlayer(Rover* rover);

private:
    void slideIn();
    void addProgressBar(int zOrder);
    /// `direction` is 1 for away and -1 for back.
    void slideForOffer(float direction);

    engine::Ref<engine::MenuItem> exit_;
    engine::Ref<BoostUI> boosts_;
    engine::Ref<CoinUI> coins_;
    // Null in a multiplayer race.
    engine::Ref<TopTodayUI> topToday_;
    engine::Ref<ProgressBarUI> progress_;
};

}  // namespace marevane
