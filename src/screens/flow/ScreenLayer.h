#pragma once

#include <functional>

#include "engine/scene/Node.h"
#include "race/RaceTypes.h"

namespace marevane {

class BankUI;
class ContinueUI;
class CreationManager;
class GameManager;
class GameOverUI;
class GameUI;
class LeaderboardUI;
class MenuUI;
class Rover;
class SelectionManager;
class StatsUI;

/// The tall layer in which the screens are stacked, a screen's height apart:
///
///      2  editor, or the bank of the garage
///      1  garage, or the bank of the menu and the results
///      0  menu, race, continue offer, results
///     -1  leaderboards
///
/// A change of screen slides it, together with the race world behind it.
class ScreenLayer : public engine::Node {
public:
    enum class Floor { Basement = -1, Ground = 0, First = 1, Second = 2 };
    enum class Direction { Down = -1, Up = 1 };

    static constexpr float kSlideSeconds = 1;
    static constexpr int kGarageZOrder = 3;
    static constexpr int kScreenZOrder = 4;
    static constexpr int kPopupZOrder = 10;

    ScreenLayer();
    bool init() override;

    GameManager& race() const { return race_; }
    ScreenState state() const;
    void setState(ScreenState state);

    /// A slide is under way, or a delay before one.
    bool isBusy() const { return hasRunningActions(); }
    /// The level stats or a tutorial cover the screen.
    bool isCovered() const;
    bool isShowing(Floor floor) const { return getPositionY() == -origin(floor).y; }
    static engine::Vec2 origin(Floor floor);

    /// Adds a screen and returns a handle to it.
    template <class Screen>
    engine::Ref<Screen> open(engine::Ref<Screen> screen, Floor floor, int zOrder = kScreenZOrder) {
        screen->setPosition(origin(floor));
        return add(std::move(screen), zOrder);
    }
    /// Removes a screen, if it is there, and clears its field.
    template <class Screen>
    static void close(engine::Weak<Screen>& screen) {
        if (screen) screen->removeFromParent();
        screen = nullptr;
    }

    /// A garage with the rovers as they are saved now.
    engine::Ref<SelectionManager> makeGarage();
    /// Shows one, in place of any other.
    void openGarage();
    /// Moves the layer and the race world by one screen, with a whoosh.
    void slide(Direction direction, std::function<void()> onArrival = {});
    /// Shows the dim overlay and fades it to `opacity`.
    void dimTo(int opacity, float seconds);

    /// Where the garage's selected rover stands in this layer.
    static engine::Vec2 garageSpot();
    /// Makes the editor's rover, if there is one, the current rover and saves it. False without one.
    bool storeEditorRover();
    /// Takes the current rover out of the scene and lets go of it.
    void releaseRover();
    /// The coin counters of the menu, the garage and the results jump to the saved coins.
    void showSavedCoins() const;

    /// From 1: a page for each saved rover, then the one that adds a rover.
    int selectedPage = 1;
    /// The rover that is being edited or raced.
    engine::Ref<Rover> currentRover;

    engine::Ref<engine::Node> dimOverlay;
    engine::Weak<MenuUI> menu;
    engine::Weak<SelectionManager> garage;
    engine::Weak<CreationManager> editor;
    engine::Weak<GameUI> hud;
    engine::Weak<GameOverUI> results;
    engine::Weak<LeaderboardUI> leaderboard;
    engine::Weak<StatsUI> levelStats;
    engine::Weak<ContinueUI> continuePopup;
    engine::Weak<BankUI> bank;

private:
    GameManager& race_;
};

}  // namespace marevane
