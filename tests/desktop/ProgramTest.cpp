/*
 * Runs the game as a child process and judges it by its output, exit status and files. Each test
 * has its own temporary home, which copies started within the test share. Tests that need a
 * running game wait for the first frame before they send a signal.
 */
#include <csignal>

#include <gmock/gmock.h>

#include "desktop/FrameLoop.h"
#include "engine/core/FileUtils.h"
#include "framework/data/Json.h"
#include "framework/data/SaveHelper.h"
#include "support/ChildProcess.h"
#include "support/TempDirectory.h"

namespace marevane::test {
namespace {

using testing::HasSubstr;

class GameProgram : public testing::Test {
protected:
    // `HOME` points to the temporary directory as well, so that nothing falls back to the real
    // one.
    ChildProcess start(std::vector<std::string> arguments, std::vector<std::string> environment) const {
        arguments.insert(arguments.end(), {"--data-dir", home.path()});
        environment.push_back("HOME=" + home.path());
        return {GAME_PROGRAM, std::move(arguments), std::move(environment)};
    }

    // Needs neither a display nor a sound card.
    ChildProcess startOffscreen(std::vector<std::string> environment = {}) const {
        environment.insert(environment.end(),
                           {"SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=null", "MAREVANE_VERBOSE=1"});
        return start({"--size", "640x360"}, std::move(environment));
    }

    /// Runs the game to its first frame and has it quit.
    void playBriefly(std::vector<std::string> environment = {}) const {
        ChildProcess game = startOffscreen(std::move(environment));
        // A failed `ASSERT` leaves only this helper; the calling test goes on.
        ASSERT_TRUE(game.waitFor(desktop::kFirstFrameMessage));
        ASSERT_EQ(game.finish(SIGTERM), 0);
    }
    std::string read(const std::string& name) const {
        return engine::FileUtils::getStringFromFile(home.path() + name);
    }

    // Outlives the processes, which are locals of the test bodies.
    TempDirectory home;
};

TEST_F(GameProgram, SaysInOneLineWhyItCannotStart) {
    // The sizes fail in different ways: "1280" has no height, "1280x0" has a zero one and
    // "1280x720px" has text after the number.
    const struct {
        std::vector<std::string> arguments;
        std::vector<std::string> environment;
        std::string complaint;
    } cases[] = {
        {{"--turbo"}, {}, "--turbo"},
        {{"--size", "1280"}, {}, "WIDTHxHEIGHT"},
        {{"--size", "1280x0"}, {}, "WIDTHxHEIGHT"},
        {{"--size", "1280x720px"}, {}, "WIDTHxHEIGHT"},
        {{"--seed", "-1"}, {}, "whole number"},
        {{"--backend", "file:///etc"}, {}, "http://"},
        {{}, {"MAREVANE_BACKEND=localhost:8080"}, "MAREVANE_BACKEND needs an address"},
        {{}, {"SDL_KMSDRM_DEVICE_INDEX=99"}, "no display"},
        {{}, {"SDL_VIDEODRIVER=", "WAYLAND_DISPLAY="}, "no display"},
        {{}, {"SDL_VIDEODRIVER=dummy"}, "OpenGL"},
    };
    for (const auto& [arguments, environment, complaint] : cases) {
        ChildProcess game = start(arguments, environment);
        ASSERT_THAT(game.readLine(), testing::Optional(HasSubstr(complaint)));
        // The end of the output right after the complaint proves that it took one line.
        EXPECT_EQ(game.readLine(), std::nullopt);
        EXPECT_EQ(game.finish(0), 1);
    }

    ChildProcess help = start({"--help"}, {});
    EXPECT_TRUE(help.waitFor("--fullscreen"));
    EXPECT_EQ(help.finish(0), 0);
}

TEST_F(GameProgram, SavesAndEndsCleanlyOnASignal) {
    for (const int signal : {SIGHUP, SIGINT, SIGTERM}) {
        ChildProcess game = startOffscreen();
        ASSERT_TRUE(game.waitFor(desktop::kFirstFrameMessage));
        EXPECT_EQ(game.finish(signal), 0);
        // Proves that the file was written, and clears it so that the run for the next signal has
        // to write its own.
        EXPECT_TRUE(engine::FileUtils::removeFile(home.path() + "saveData"));
    }
}

TEST_F(GameProgram, HashesItsSavesWithTheKeyOfTheEnvironment) {
    const std::string key = "Zr4TqW8mVb2NxK6pLc9HdY3sGf7Ja5Ue1Oi";
    playBriefly({"MAREVANE_SAVE_KEY=" + key});
    const std::string written = read("saveData");
    const Json::Value file = json::parse(written);
    ASSERT_TRUE(file.isObject());
    // The hash covers the key followed directly by the data text.
    EXPECT_EQ(json::asString(file["hash"]), SaveHelper::getSHA1(key + json::asString(file["data"])));

    // Without the variable the key differs and the hash no longer fits. The game must then set the
    // file aside, byte for byte, instead of losing it.
    playBriefly();
    EXPECT_EQ(read("saveData.refused-1"), written);
}

TEST_F(GameProgram, PlaysOnWithoutASoundCardAndSaysSoOnce) {
    // Calls `start` directly, because `startOffscreen` would choose the null sound driver and add
    // verbose lines. With an empty ALSA configuration no device can be opened.
    ChildProcess game = start({"--size", "640x360"}, {"SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=alsa",
                                                      "ALSA_CONFIG_PATH=/dev/null"});
    ASSERT_THAT(game.readLine(), testing::Optional(HasSubstr("Could not open playback device")));
    ::kill(game.pid(), SIGTERM);
    // The output ends only when the game quits, hence the separate signal before this read.
    // `finish(0)` then just collects the status.
    EXPECT_EQ(game.readLine(), std::nullopt);
    EXPECT_EQ(game.finish(0), 0);
}

TEST_F(GameProgram, LeavesADataDirectoryToTheCopyThatHasIt) {
    ChildProcess first = startOffscreen();
    ASSERT_TRUE(first.waitFor(desktop::kFirstFrameMessage));
    ChildProcess second = startOffscreen();
    EXPECT_THAT(second.readLine(), testing::Optional(HasSubstr("another copy of the game")));
    EXPECT_EQ(second.finish(0), 1);

    // A killed process cannot tidy up, so its hold on the directory must end with it for the third
    // copy to start.
    first.finish(SIGKILL);
    EXPECT_TRUE(startOffscreen().waitFor(desktop::kFirstFrameMessage));
}

}  // namespace
}  // namespace marevane::test
