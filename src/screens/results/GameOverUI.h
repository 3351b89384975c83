#pragma once

#include <string>
#include <vector>

#include "engine/ui/Menu.h"
#include "screens/common/CoinStream.h"

namespace marevane {

class CoinUI;
class CupsUI;
class GameManager;
class LevelUI;
class PointsCountUp;

/// The results of a race, and the ways on. It only shows what the race has already booked.
class GameOverUI : public engine::Node {
public:
    /// `win` matters only after a multiplayer race.
    static engine::Ref<GameOverUI> create(bool win) { return engine::make<GameOverUI>(win); }

    explicit GameOverUI(bool win);
    bool init() override;
    void update(float seconds) override;

    /// Slides everything out, and removes the screen a second later.
    void remove();
    void resetCoins();
    void resumeCallback(engine::Object* sender);

    void goHomeCallback(engine::Object* sender);
    void replayCallback(engine::Object* sender);
    void leaderboardCallback(engine::Object* sender);
    void shareCallback(engine::Object* sender);
    void garageCallback(engine::Object* sender);
    void levelCallback(engine::Object* sender);
    void bankCallback(engine::Object* sender);

private:
    struct Slider {
        engine::Ref<engine::Node> node;
        engine::Vec2 entry;
        engine::Vec2 exit;
    };

    /// Puts the node `away` from its resting place, to slide in from there and out again.
    template <class T>
    engine::Ref<T> park(engine::Ref<T> node, engine::Vec2 rest, engine::Vec2 away);
    void addTitleAndButtons();
    void addCups();
    void addRewards();
    void enter();
    void startCounting();
    /// False, with nothing disabled, when the screen flow would not follow the tap.
    bool disableToLeave();

    GameManager& race_;
    const bool win_;
    const bool multiplayer_;

    std::vector<Slider> sliders_;
    engine::Ref<engine::Menu> menu_;
    engine::Ref<engine::MenuItem> leaderboardButton_;
    engine::Ref<CoinUI> coins_;
    engine::Ref<LevelUI> level_;
    engine::Ref<CupsUI> cups_;  ///< Multiplayer only.
    // Single player only.
    engine::Ref<PointsCountUp> points_;
    engine::Ref<engine::Node> diamondIcon_;
    CoinStream diamonds_;
};

}  // namespace marevane
