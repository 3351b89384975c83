/*
 * Throws random actions and server mishaps at two devices and checks that no coin is lost or
 * counted twice. Every change goes both to the running game and to a plain expected sum kept for
 * its installation, and the two are compared after each turn. At the end the mishaps stop, a few
 * logins let both sides settle, and the server's database is checked against the same sum and its
 * own ledger.
 */
#include <algorithm>
#include <array>
#include <optional>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "support/SyncingPhone.h"
#include "support/server/LocalBackend.h"

namespace marevane::test {
namespace {

using Fate = LocalBackend::Fate;

/// Two devices, and the social users they share, under random mishaps. Each knows what its coins should be.
class CoinSync : public testing::TestWithParam<int> {
protected:
    struct Installation {
        // Outlives the phone that uses it, so a later launch on this device finds the save of the
        // earlier one.
        TempDirectory files;
        int coins = 50;
        std::string socialUser;
    };

    // Gives 0 to limit - 1. The limit must not be zero, so callers that pick from a list check
    // first that it has entries.
    int below(int limit) { return static_cast<int>(random.next() % limit); }

    void launch(int device) {
        phone.reset();
        current = &installations.at(device);
        phone.emplace(
            TestEngineOptions{.writableDirectory = current->files.path(), .http = backend, .clock = clock},
            "device-" + std::to_string(device));
        LocalBackend::configureGame();
        if (!current->socialUser.empty()) phone->signIn(current->socialUser);
    }

    void changeCoins() {
        // Between -50 and 149, so coins are spent as well as earned.
        const int amount = below(200) - 50;
        phone->save().addCoins(amount);
        current->coins += amount;
    }

    /// The game ends before it has saved a change, which the server may already have booked.
    void crash() {
        phone->save().save(true);
        // Deliberately left out of the expected sum. The login may carry these 1000 coins to the
        // server, yet the relaunched game, which reads the save made just before, must not end up
        // with them.
        phone->save().addCoins(1000);
        phone->client().loginRequest(false);
        // The distance from the start of the array is the device's index, so the crashed device
        // itself is started again.
        launch(static_cast<int>(current - installations.data()));
    }

    void doSomething() {
        // The bounds are running totals: 25 in 100 change coins, 25 log in, 30 step, 8 repeat an
        // old request, and 3 each restart the server, crash, relaunch or sign in. A choice of 82,
        // for instance, repeats a request.
        const int choice = below(100);
        if (choice < 25) {
            changeCoins();
        } else if (choice < 50) {
            phone->client().loginRequest(false);
        } else if (choice < 80) {
            phone->step();
        } else if (choice < 88) {
            const auto& sent = backend->requests;
            // Hands the server a request that it may have handled long ago; its changes must not
            // be booked again.
            if (!sent.empty()) backend->answer(sent[below(static_cast<int>(sent.size()))]);
        } else if (choice < 91) {
            backend->restart();
        } else if (choice < 94) {
            crash();
        } else if (choice < 97) {
            phone->save().save(true);
            launch(below(2));
        } else {
            phone->signIn(current->socialUser = below(2) == 0 ? "Ada" : "Bo");
        }
    }

    // One generator feeds every choice, so a failing seed repeats the same turns. The order of the
    // members matters: the file path needs the directory, the backend needs the path, and the
    // phone comes last so that it is destroyed before what it uses.
    engine::SeededRandom random{static_cast<std::uint64_t>(GetParam())};
    TempDirectory directory;
    const std::string file = directory.path() + "server.db";
    std::shared_ptr<LocalBackend> backend = std::make_shared<LocalBackend>(file);
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    std::array<Installation, 2> installations;
    Installation* current = nullptr;
    std::optional<SyncingPhone> phone;
};

TEST_P(CoinSync, CoinsAreAlwaysWhatWasEarnedAndSpent) {
    backend->fate = [this](const auto&) {
        // Half the requests are answered; the others get one of the first three fates at random.
        return below(2) == 0 ? Fate::Answered : static_cast<Fate>(below(3));
    };
    launch(0);
    for (int turn = 0; turn < 400; ++turn) {
        doSomething();
        ASSERT_EQ(phone->save().getCoins(), current->coins) << "turn " << turn;
    }

    backend->fate = nullptr;
    for (int i = 0; i < 4; ++i) {
        backend->requests.clear();
        phone->client().loginRequest(false);
        phone->run(1);
        // The list is cleared each round, so this bounds a single sync: once the mishaps are over,
        // a login may be followed by one more at most.
        EXPECT_LE(std::ranges::count(backend->requests, "login", &engine::HttpRequest::tag), 2);
    }
    server::Database db(file);
    EXPECT_EQ(phone->save().getCoins(), current->coins);
    EXPECT_EQ(phone->save().getPendingTransactions().size(), 0U);
    EXPECT_EQ(db.integer("SELECT coins FROM players WHERE id = ?", phone->save().getUserLoginID()),
              current->coins);
    EXPECT_EQ(db.integer("SELECT count(*) FROM players WHERE coins != (SELECT total(amount) FROM ledger "
                         "WHERE player = id)"),
              0);
    // Zero only if no device has the same number booked twice. Rows a/4, a/4 and a/5 would give 3
    // - 2 = 1.
    EXPECT_EQ(
        db.integer("SELECT count(*) - count(DISTINCT device || '/' || number) FROM ledger WHERE number > 0"),
        0);
}

// The end of the range is excluded, so the seeds are 1 to 8.
INSTANTIATE_TEST_SUITE_P(Seeds, CoinSync, testing::Range(1, 9));

}  // namespace
}  // namespace marevane::test
