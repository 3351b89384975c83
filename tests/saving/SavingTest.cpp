/*
 * Tests that saved progress survives delays, resets, disk errors and sudden death of the process.
 * The fixture runs a game on a temporary directory, can restart it there, and collects the log
 * lines. Changes go through `GameSaveData`, whose saves are written on another thread, while the
 * file helpers read back what is really on disk. Tests therefore wait for the writer, save
 * synchronously or restart before they look, except where the point is that no wait is needed.
 */
#include <chrono>
#include <csignal>
#include <filesystem>
#include <future>
#include <random>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "framework/data/GameSaveData.h"
#include "framework/data/SaveHelper.h"
#include "framework/platform/JavaService.h"
#include "framework/platform/NativeUtils.h"
#include "saving/FailingDisk.h"
#include "support/FakeDevice.h"
#include "support/TestEngine.h"

namespace marevane::test {
namespace {

using namespace engine;
using namespace std::chrono_literals;

class Saving : public testing::Test {
protected:
    Saving() { restart(); }
    ~Saving() override {
        // The game has to end while the sink is still in place, since its last saves may log.
        game.reset();
        setLogSink(oldSink_);
    }

    void restart() {
        game.reset();
        // The directory outlives the game, so the new one loads whatever the old one left there.
        game.emplace(TestEngineOptions{.writableDirectory = directory.path()});
        FakeDevice::install(*game->java);
    }

    /// Has `wait` run on the writer's thread ahead of each file.
    void holdWrites(const std::function<void()>& wait) {
        game->java->define(kNativeUtilsService.method("safeWriteToFile", NativeUtils::kWriteSignature),
                           [wait](const JavaArguments& arguments) {
                               wait();
                               // The path and the text arrive in the opposite order to the one
                               // `writeAtomically` takes.
                               return FileUtils::writeAtomically(std::get<std::string>(arguments[1]),
                                                                 std::get<std::string>(arguments[0]));
                           });
    }
    void slowDownWrites() {
        holdWrites([] { std::this_thread::sleep_for(20ms); });
    }

    static GameSaveData& data() { return GameSaveData::getInstance(); }
    static Json::Value mainFile() {
        return SaveHelper::getHashedJsonValueFromFile("saveData", FileLocation::Writable);
    }
    static Json::Value localFile() {
        return SaveHelper::getHashedJsonValueFromFile("localData", FileLocation::NotBackedUp);
    }
    static int savedCoins() { return mainFile()["progressData"]["user"]["coins"].asInt(); }

    TempDirectory directory;
    std::optional<TestEngine> game;
    std::vector<std::string> logged;

private:
    // Declared after `logged`, so that the list exists before the first line can reach it.
    LogSink oldSink_ = setLogSink([this](LogLevel, std::string_view line) { logged.emplace_back(line); });
};

TEST_F(Saving, HappensEveryTenSecondsAndCountsThePlayTime) {
    data().setCoins(7);
    game->run(9.9f);
    data().waitForWriter();
    EXPECT_TRUE(mainFile().isNull());

    // The clock reaches 20.1, just past the second save. The 11 seconds after the stop would have
    // brought a third one, so the loaded play time has to be about 20.
    game->run(10.2f);
    data().stopSaveUpdate();
    game->run(11);
    restart();
    EXPECT_EQ(data().getCoins(), 7);
    EXPECT_NEAR(data().getTotalTime(), 20, 0.1);
}

TEST_F(Saving, WritesTheDocumentsAsTheyWereWhenItWasAskedFor) {
    std::promise<void> changed;
    // The writer blocks until `changed` is set, so the later coin and music changes are made
    // before any file is written. A shared future can be waited on once per file and copied into
    // the `std::function`.
    holdWrites([done = changed.get_future().share()] { done.wait(); });
    data().addCoins(500, true, "receipt-1");
    data().addCoins(1);
    data().setMusicStatus(false);
    changed.set_value();
    data().waitForWriter();

    // A new game starts with 50 coins, and 500 were added before the save. 551 would mean that the
    // later coin slipped in.
    EXPECT_EQ(savedCoins(), 550);
    const Json::Value ledger = mainFile()["saveData"]["pendingTransactions"];
    ASSERT_EQ(ledger.size(), 1u);
    EXPECT_EQ(ledger[0]["id_provider_transaction"], "receipt-1");
    EXPECT_EQ(localFile()["musicStatus"], true);
}

TEST_F(Saving, NeverOverlapsAndIsFinishedBeforeTheGameEnds) {
    std::atomic<int> writing = 0;
    holdWrites([&] {
        // A count of 2 would mean that a second write began before the first one ended.
        EXPECT_EQ(++writing, 1);
        std::this_thread::sleep_for(2ms);
        --writing;
    });
    for (int i = 1; i <= 20; ++i) {
        data().addCoins(1, true);
        data().save(i % 5 == 0);
        data().setGameSyncTimestamp(std::to_string(i));
    }
    restart();
    // The restart follows without a wait, so 50 + 20 coins and the last timestamp are found just
    // when the ending game finishes its queued saves.
    EXPECT_EQ(data().getCoins(), 70);
    EXPECT_EQ(data().getGameSyncTimestamp(), "20");
}

TEST_F(Saving, CannotUndoAReset) {
    slowDownWrites();
    data().setMusicStatus(false);
    data().setTutorialSP(false);
    data().addCoins(500, true);
    data().resetData();
    data().waitForWriter();

    // Saves asked for before the reset may still be in progress when it happens, and none may
    // bring the file back. Coins and transactions start over, but the music and tutorial settings
    // stay.
    EXPECT_FALSE(FileUtils::isFileExist(directory.path() + "saveData"));
    EXPECT_EQ(data().getCoins(), 50);
    EXPECT_TRUE(data().getPendingTransactions().empty());
    EXPECT_FALSE(data().getMusicStatus());
    EXPECT_FALSE(data().getTutorialSP());
}

TEST_F(Saving, StoresReplacedProgressAtOnce) {
    slowDownWrites();
    Json::Value progress;
    progress["user"]["coins"] = 900;
    data().replaceLocalDataWithData(progress);
    // Read without waiting for the slowed writer, so the replacement must have reached the disk
    // before the call returned.
    EXPECT_EQ(savedCoins(), 900);
    EXPECT_EQ(data().getVersion(), "1.0");

    // A bare string is not a progress object and leaves the current progress alone.
    data().replaceLocalDataWithData("no progress");
    EXPECT_EQ(data().getCoins(), 900);
}

TEST_F(Saving, LeavesTheOldFilesOrTheNewWhicheverStepFails) {
    int keptOld = 0;
    // Each round lets one more disk call succeed before the failure. The loop ends once a save
    // needs fewer calls than that and the failure never comes.
    for (int step = 0;; ++step) {
        SCOPED_TRACE(step);
        data().setCoins(1);
        data().setMusicStatus(true);
        ASSERT_TRUE(data().save(true));
        data().setCoins(2);
        data().setMusicStatus(false);
        logged.clear();

        const FailingDisk disk(step);
        const bool saved = data().save(true);
        if (!disk.hasFailed()) break;

        ASSERT_THAT(savedCoins(), testing::AnyOf(1, 2));
        ASSERT_TRUE(localFile()["musicStatus"].isBool());
        // Success may be reported just when both files are new. If the second file fails after the
        // first, coins read 2 with the music still on, and the result has to be false.
        EXPECT_EQ(saved, savedCoins() == 2 && localFile()["musicStatus"] == false);
        EXPECT_EQ(logged.empty(), saved);
        keptOld += savedCoins() == 1;
    }
    EXPECT_GE(keptOld, 5);  // Two parts of the text, the sync, the close and the rename.
}

TEST_F(Saving, ReportsAMissingDirectoryAndTriesAgain) {
    data().setCoins(7);
    std::filesystem::remove_all(directory.path());
    data().save(false);
    data().waitForWriter();
    EXPECT_THAT(logged, testing::Contains(testing::HasSubstr("saveData")));
    EXPECT_FALSE(data().save(true));

    std::filesystem::create_directory(directory.path());
    // Nothing was changed since the failed attempts, so this passes only if they left the data
    // still to be written.
    EXPECT_TRUE(data().save(true));
    EXPECT_EQ(savedCoins(), 7);
}

/// Forks a process that earns a coin and saves, over and over. Returns once its first save is complete.
pid_t forkSaver() {
    int ready[2];
    if (::pipe(ready) != 0) return -1;
    // Taken before the fork, because a child whose parent has already gone would see another
    // process as its parent.
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child == 0) {
        GameSaveData& data = GameSaveData::getInstance();
        data.addCoins(1, true);
        data.waitForWriter();
        ::close(ready[1]);
        while (::getppid() == parent) data.addCoins(1, true);
        ::_exit(0);
    }
    ::close(ready[1]);
    char none = 0;
    // The read returns 0 once every writing end of the pipe is closed. The parent closes its own
    // above, and the child closes the other after its first complete save.
    EXPECT_EQ(::read(ready[0], &none, 1), 0);
    ::close(ready[0]);
    return child;
}

TEST_F(Saving, SurvivesBeingKilledAtAnyMoment) {
    data().setCoins(0);
    // The bulk makes each write longer, so that more kills land in the middle of one.
    data().setCustomJsonData("ballast", std::string(20'000, 'x'));
    std::mt19937 random(1);
    std::uniform_real_distribution<double> savesUntilKill(0, 2);

    for (int kills = 0; kills < 60; ++kills) {
        const int before = data().getCoins();
        const auto start = std::chrono::steady_clock::now();
        const pid_t saver = forkSaver();
        ASSERT_GT(saver, 0);
        const auto oneSave = std::chrono::steady_clock::now() - start;
        // The delay is scaled to the time measured for a fork and first save, so kills spread over
        // up to twice that on fast and slow machines alike.
        std::this_thread::sleep_for(oneSave * savesUntilKill(random));
        ::kill(saver, SIGKILL);
        ::waitpid(saver, nullptr, 0);

        restart();
        ASSERT_GT(data().getCoins(), before);
        // Each coin is earned with one pending transaction, starting from none of either. Unequal
        // counts would show a save that caught just half of a change.
        ASSERT_EQ(data().getCoins(), static_cast<int>(data().getPendingTransactions().size()));
        ASSERT_FALSE(localFile().isNull());
    }
}

}  // namespace
}  // namespace marevane::test
