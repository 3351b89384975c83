/*
 * Runs the game's client against the real server program over HTTP and checks accounts, coins,
 * opponents and leaderboards across launches, devices and server failures. The fixture starts the
 * server on a fresh database; launch opens a game on a named device, and sync logs in and waits
 * until no request is open. Each test then compares the game's save with the row that the server
 * stored. Files are kept by device and installation, so launching the same pair again continues
 * its save, while a new installation name starts empty on the same device.
 */
#include <csignal>
#include <thread>

#include "engine/backends/curl/CurlHttpClient.h"
#include "framework/Settings.h"
#include "framework/data/Json.h"
#include "server/HouseRovers.h"
#include "server/ServiceFixture.h"
#include "support/SyncingPhone.h"
#include "support/server/ServerProcess.h"

namespace marevane::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

/// The real HTTP client, with a count of what is under way.
struct CountingClient : engine::HttpClient {
    void send(engine::HttpRequest request, Callback callback) override {
        ++open;
        // The tag has to be read before the request is moved into the real client.
        logins += request.tag == "login" ? 1 : 0;
        real->send(std::move(request), [this, callback](const engine::HttpResponse& response) {
            // The callback may send another request, which raises the count again before settle
            // next looks at it, so follow-up requests are waited for too. The lambda holds a bare
            // pointer to this client, which must therefore live until the answer is in.
            --open;
            callback(response);
        });
    }

    std::shared_ptr<HttpClient> real = engine::createCurlHttpClient();
    int open = 0;
    int logins = 0;
};

/// The game's client against the server program, over loopback. One phone runs at a time.
class EndToEnd : public testing::Test {
protected:
    EndToEnd() { startServer(); }

    void startServer() {
        // Port 0 lets the system choose a free one, so the address can differ after each start and
        // a running game has to be told the new one. The database file stays the same, which
        // carries the players over a restart.
        backend.emplace(std::vector<std::string>{"--listen", ":0", "--db", file}, kSigningKey);
        if (phone) Settings::getInstance().backendAddress = backend->address();
    }

    /// Closes the running game, then opens one on that device with the files of that installation.
    void launch(const std::string& device, const std::string& installation = "") {
        // Writes the save out before the game is destroyed; the next launch of this installation
        // reads it back.
        if (phone) save().save(true);
        phone.reset();
        // The first use of a key creates its empty directory, and later uses find it again.
        // "phone" and "phonereinstalled" thus are one device with two sets of files.
        const std::string& files = installations[device + installation].path();
        phone.emplace(
            TestEngineOptions{.writableDirectory = files, .http = std::make_shared<CountingClient>()},
            device);
        Settings::getInstance().backendAddress = backend->address();
        Settings::getInstance().signingKey = kSigningKey;
    }

    /// Waits for every answer, and tells how many logins it took.
    int settle() {
        // The cast holds because launch gives every phone a CountingClient.
        auto& http = static_cast<CountingClient&>(phone->director.http());
        while (http.open > 0) {
            // A step of zero handles answers without letting game time pass, while the sleep gives
            // the server real time to work.
            phone->step(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Resets the count, so each call reports only the logins since the one before.
        return std::exchange(http.logins, 0);
    }

    int sync() {
        client().loginRequest(false);
        return settle();
    }

    /// A column of this player's row on the server.
    std::int64_t stored(const std::string& name) {
        // The column name becomes part of the SQL text, as a placeholder can stand only for a
        // value; the player's id is bound as one.
        return server::Database(file).integer("SELECT " + name + " FROM players WHERE id = ?",
                                              save().getUserLoginID());
    }

    void race(const std::string& roverName, int metres, int cups) {
        // Starts from one of the server's own rovers to get a complete record, then replaces just
        // the name and distance that the tests look at.
        RoverRecord rover = RoverRecord::fromJson(server::houseRovers().front()).value();
        rover.name = roverName;
        rover.maxDist = metres;
        save().addRover(rover);
        save().setBest(metres);
        save().setCups(cups);
        // The phone runs on a manual clock and the server program on the real one. Advancing by
        // the difference makes both agree on which day today is.
        phone->clock->advance(engine::SystemClock().now() - phone->clock->now());
        save().updateTopToday(rover, metres);
    }

    GameSaveData& save() { return phone->save(); }
    CustomLoginManager& client() { return phone->client(); }

    TempDirectory directory;
    const std::string file = directory.path() + "server.db";
    std::optional<ServerProcess> backend;
    std::map<std::string, TempDirectory> installations;
    // Declared last, so the game is destroyed before its files and the server are.
    std::optional<SyncingPhone> phone;
};

TEST_F(EndToEnd, FirstRunSameUserAndReinstall) {
    launch("phone");
    save().addCoins(30);
    EXPECT_EQ(sync(), 1);
    EXPECT_TRUE(client().isLoggedIn());
    const std::string id = save().getUserLoginID();

    launch("phone");
    save().addCoins(500, false, "order-1");
    EXPECT_EQ(sync() + sync(), 2);
    EXPECT_EQ(save().getPendingTransactions().size(), 0U);
    // The 50 coins of a new game, the 30 from the first launch and the 500 of the order.
    EXPECT_EQ(save().getCoins(), 580);
    EXPECT_EQ(stored("coins"), 580);

    launch("phone", "reinstalled");
    save().addCoins(7);
    // The new installation knows no account, yet after two logins it is back at the id of its
    // device. It keeps its own 50 + 7 coins, and the server takes over that sum.
    EXPECT_EQ(sync(), 2);
    EXPECT_EQ(save().getUserLoginID(), id);
    sync();
    EXPECT_EQ(save().getCoins(), 57);
    EXPECT_EQ(stored("coins"), 57);
}

TEST_F(EndToEnd, ASocialLoginSharesTheAccountAndEachDeviceKeepsItsProgress) {
    launch("phone");
    sync();
    const std::string id = save().getUserLoginID();
    save().addCoins(6500);
    phone->signIn("Ada");
    EXPECT_EQ(sync() + sync(), 2);
    EXPECT_EQ(save().getUserLoginID(), id);
    EXPECT_EQ(save().getUserLoginType(), "30");

    launch("tablet");
    sync();
    save().setBest(77);
    phone->signIn("Ada");
    EXPECT_EQ(sync(), 2);
    EXPECT_EQ(save().getUserLoginID(), id);
    EXPECT_EQ(stored("level"), 77);

    launch("phone");
    EXPECT_EQ(sync(), 2);
    // The tablet joined the account with the 50 coins of a new game. The phone's 50 + 6500 must
    // come through that unchanged.
    EXPECT_EQ(save().getCoins(), 6550);
    EXPECT_EQ(stored("coins"), 6550);
}

TEST_F(EndToEnd, ChangingTheSocialUserCostsNoCoins) {
    // Bo's account is made first, with a level of 77, so the phone later signs in to an account
    // that already has progress.
    launch("tablet");
    phone->signIn("Bo");
    save().setBest(77);
    sync();
    const std::string bo = save().getUserLoginID();

    launch("phone");
    phone->signIn("Ada");
    save().addCoins(500);
    for (int i = 0; i < 3; ++i) sync();
    phone->signIn("Bo");
    EXPECT_EQ(sync(), 2);
    EXPECT_EQ(save().getUserLoginID(), bo);
    // The 50 + 500 coins gathered as Ada stay with the phone after the change, while Bo's level of
    // 77 is not overwritten by the phone's lower one.
    EXPECT_EQ(save().getCoins(), 550);
    EXPECT_EQ(stored("level"), 77);
}

TEST_F(EndToEnd, ADeactivatedPlayerStartsOver) {
    launch("phone");
    race("Cheat", 99999, 99999);
    sync();
    const std::string id = save().getUserLoginID();
    // A second run of the server program works on the same database while the first keeps serving,
    // and must report success.
    ASSERT_EQ(ServerProcess({"--db", file, "--deactivate", id}, kSigningKey).finish(0), 0);

    EXPECT_EQ(sync(), 2);
    EXPECT_TRUE(client().isLoggedIn());
    EXPECT_NE(save().getUserLoginID(), id);
    // The new account starts from 100 cups, so nothing of the 99999 is carried over.
    EXPECT_EQ(save().getCups(), 100);
}

TEST_F(EndToEnd, TwoPlayersMeetAsOpponentsAndOnTheLeaderboards) {
    launch("ada's");
    phone->signIn("Ada");
    race("Comet", 9000, 2000);
    sync();
    const std::string ada = save().getUserLoginID();

    launch("bo's");
    phone->signIn("Bo");
    race("Turnip", 8000, 3000);
    sync();
    client().getAllLeaderboardsUserData();
    client().getTopTodayData();
    // A draw may bring another opponent than Ada, so it is repeated until she comes up, with a
    // bound that keeps a failure from looping forever.
    for (int draws = 0; draws < 500 && save().getCustomPoints()["id"] != ada; ++draws) {
        client().getAllCustomData();
        settle();
    }

    const Json::Value opponent = json::parse(save().getCustomPoints()["custom"].asString());
    EXPECT_EQ(opponent["best_rover"]["name"], "Comet");
    // The two boards must rank differently: by distance Comet's 9000 beats Turnip's 8000, by cups
    // Bo's 3000 beats Ada's 2000. Both have a third entry that belongs to neither player.
    EXPECT_THAT(column(save().getLeaderboardLevel(), "custom_field1"),
                ElementsAre("Comet", "Turnip", testing::_));
    EXPECT_THAT(column(save().getLeaderboardPoints(), "fb_first_name"), ElementsAre("Bo", "Ada", ""));
    EXPECT_THAT(column(save().getCustomLevel(), "id"), Contains(ada));
    EXPECT_THAT(column(save().getFriendsData(false), "id"), ElementsAre(ada));
    EXPECT_EQ(save().getTopToday()["top_rover_today"]["name"], "Comet");
}

TEST_F(EndToEnd, NothingIsLostWhileTheServerIsKilledOrAway) {
    launch("phone");
    for (int round = 0; round < 10; ++round) {
        save().addCoins(100);
        client().loginRequest(false);
        // From before the request arrives to after it is answered.
        std::this_thread::sleep_for(std::chrono::microseconds(300 * round));
        // The pause before this grows from 0 to 2.7 milliseconds over the rounds, so the kill
        // falls at different points of the request's way.
        backend->finish(SIGKILL);
        settle();
        save().addCoins(-1);
        // The server is still down here, so this login fails and the change must wait in the game
        // for a later sync.
        EXPECT_EQ(sync(), 1);
        startServer();
    }
    for (int i = 0; i < 3; ++i) sync();

    EXPECT_EQ(save().getCoins(), 50 + 10 * 99);
    EXPECT_EQ(stored("coins"), save().getCoins());
    // Ten rounds with two changes each, +100 and -1, make 20 numbered rows. Fewer would mean a
    // lost change, more one that was booked twice.
    EXPECT_EQ(server::Database(file).integer("SELECT count(*) FROM ledger WHERE number > 0"), 20);
}

}  // namespace
}  // namespace marevane::test
