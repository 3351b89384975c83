#include <algorithm>

#include <gtest/gtest.h>

#include "server/Database.h"
#include "support/server/OnlineGame.h"

namespace marevane::test {
namespace {

using enum ScreenState;

/// The real game, with the real server behind a network that carries nothing for a while.
TEST(Unreachable, TheGamePlaysOnAndTheServerGetsAllOfItLater) {
    const TempDirectory home;
    const std::string file = home.path() + "server.db";
    OnlineGame game(std::make_shared<LocalBackend>(file));
    game.run(1);
    const std::string id = game.save().getUserLoginID();
    ASSERT_FALSE(id.empty());
    const int coinsAtStart = game.save().getCoins();

    game.backend->fate = [](const engine::HttpRequest&) { return LocalBackend::Fate::RequestLost; };
    ASSERT_TRUE(game.startRace());
    ASSERT_TRUE(game.driveToResults());
    const int metres = game.race().getDist(Type::PLAYER);
    const int earned = game.race().earnedCoins();
    ASSERT_TRUE(game.tapButton("button_home.png"));
    ASSERT_TRUE(game.waitFor(Menu));
    ASSERT_TRUE(game.enterBank());
    ASSERT_TRUE(game.tapText("$0.99"));
    ASSERT_TRUE(game.answerDialog("purchase", "ok"));
    ASSERT_TRUE(game.tapButton("button_back.png"));
    ASSERT_TRUE(game.waitFor(Menu));

    const int coins = coinsAtStart + earned + 500;
    EXPECT_EQ(game.save().getCoins(), coins);
    EXPECT_EQ(game.save().getBest(), metres);
    EXPECT_FALSE(game.save().getPendingTransactions().empty());

    // Opening the leaderboards logs in again.
    game.backend->fate = nullptr;
    ASSERT_TRUE(game.tapButton("button_leaderboard.png"));
    ASSERT_TRUE(game.waitFor(Leaderboard));
    game.run(1);
    EXPECT_EQ(game.save().getUserLoginID(), id);
    EXPECT_EQ(game.save().getCoins(), coins);
    const Json::Value& near = game.save().getUsersLevel();
    EXPECT_TRUE(std::ranges::any_of(near, [&](const Json::Value& entry) {
        return entry["id"] == id && entry["level"] == std::to_string(metres);
    }));

    server::Database db(file);
    EXPECT_EQ(db.integer("SELECT coins FROM players WHERE id = ?", id), coins);
    EXPECT_EQ(db.integer("SELECT level FROM players WHERE id = ?", id), metres);
    EXPECT_EQ(db.integer("SELECT total(amount) FROM ledger WHERE player = ?", id), coins);
}

}  // namespace
}  // namespace marevane::test
