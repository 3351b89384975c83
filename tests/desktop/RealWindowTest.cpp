// The real program on a virtual X display, played with real mouse and key events. Every step waits for
// the game's verbose log to tell that the last one has worked, so a slow machine only takes longer.

#include <csignal>
#include <cstdlib>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/core/FileUtils.h"
#include "framework/data/Json.h"
#include "framework/data/RoverRecord.h"
#include "race/RaceTypes.h"
#include "support/ChildProcess.h"
#include "support/Outlines.h"
#include "support/TempDirectory.h"

namespace marevane::test {
namespace {

using namespace engine;
using enum ScreenState;

// Small, since it is drawn in software.
constexpr const char* kWindowSize = "640x360";
constexpr float kPixelsPerPoint = 0.5f;

// Points.
constexpr float kHeight = 720;
constexpr Vec2 kMiddle{640, 360};
constexpr Vec2 kSpareWheel{1024, 540};
constexpr Vec2 kSinglePlayerButton{498, 64};

constexpr int kPatienceSeconds = 600;
constexpr int kRepeatSeconds = 2;

std::string pointerTo(Vec2 point) {
    return fmt::format(" mousemove {:.0f} {:.0f}", point.x * kPixelsPerPoint,
                       (kHeight - point.y) * kPixelsPerPoint);
}

std::string drag(const std::vector<Vec2>& path) {
    std::string commands = pointerTo(path.front()) + " mousedown 1";
    for (const Vec2 point : path) commands += pointerTo(point);
    return commands + " mouseup 1";
}

std::string click(Vec2 point) {
    return drag({point});
}

class RealWindow : public testing::Test {
protected:
    void SetUp() override {
        // The server picks a free display and prints its number, perhaps after some warnings.
        while (const auto line = server.readLine()) {
            if (line->empty() || line->find_first_not_of("0123456789") != std::string::npos) continue;
            display = "DISPLAY=:" + *line;
            break;
        }
        ASSERT_FALSE(display.empty()) << "Xvfb did not start";
        game.emplace(GAME_PROGRAM, std::vector<std::string>{"--data-dir", home.path(), "--size", kWindowSize},
                     std::vector<std::string>{display, "HOME=" + home.path(), "ALSOFT_DRIVERS=null",
                                              "MAREVANE_VERBOSE=1", "ASAN_OPTIONS=detect_leaks=0"});
    }

    void TearDown() override {
        game.reset();
        server.finish(SIGTERM);
    }

    void send(const std::string& commands) const {
        EXPECT_EQ(std::system(fmt::format("{} xdotool {}", display, commands).c_str()), 0) << commands;
    }

    /// Reads the log up to a line with the text. While the game is silent, `nudge` is sent again and again.
    std::optional<std::string> awaitLine(std::string_view text, const std::string& nudge = "") {
        if (!nudge.empty()) send(nudge);
        for (int waited = 0; waited < kPatienceSeconds;) {
            if (game->hasOutputWithin(kRepeatSeconds)) {
                auto line = game->readLine();
                if (!line || line->find(text) != std::string::npos) return line;
            } else {
                waited += kRepeatSeconds;
                if (!nudge.empty()) send(nudge);
            }
        }
        return std::nullopt;
    }

    std::optional<ScreenState> nextState(const std::string& nudge = "") {
        const auto line = awaitLine("screen state ", nudge);
        if (!line) return std::nullopt;
        return static_cast<ScreenState>(std::stoi(line->substr(line->rfind(' '))));
    }

    /// A tutorial takes no click while it grows.
    std::optional<ScreenState> dismissTutorial() { return nextState(click(kMiddle)); }

    void buildRover() const {
        const Oval oval;
        send(drag(oval.path()));
        for (const Vec2 spot : oval.wheelSpots(4)) send(drag({kSpareWheel, spot}));
    }

    /// Takes the way out of whatever is shown. The race runs on meanwhile, so any state may come next.
    std::optional<ScreenState> leave(ScreenState state) {
        if (state == Tutorial) return dismissTutorial();
        send(state == QuitConfirmation ? "key Return" : "key Escape");
        return nextState();
    }

    TempDirectory home;
    ChildProcess server{
        "/usr/bin/Xvfb",
        {"-displayfd", "1", "-screen", "0", std::string(kWindowSize) + "x24", "-nolisten", "tcp"},
        {}};
    std::string display;
    std::optional<ChildProcess> game;
};

TEST_F(RealWindow, AFirstRoverIsDrawnRacedAndSaved) {
    ASSERT_EQ(nextState(), Menu);
    send("search --sync --onlyvisible --name Marevane windowfocus --sync");
    ASSERT_EQ(nextState(click(kMiddle)), Tutorial);
    ASSERT_EQ(dismissTutorial(), NewRover);

    buildRover();
    send(click(kSinglePlayerButton));
    ASSERT_EQ(nextState(), Tutorial);
    ASSERT_EQ(dismissTutorial(), Racing);

    // The rover has driven when the race first pauses by itself: for a diamond, or because it is stuck.
    auto state = nextState();
    while (state && state != Menu) state = leave(*state);
    ASSERT_EQ(state, Menu);

    send("key Escape");
    ASSERT_EQ(nextState("key Return"), std::nullopt) << "the log ends with the program";
    ASSERT_EQ(game->finish(SIGKILL), 0);

    const Json::Value file = json::parse(FileUtils::getStringFromFile(home.path() + "saveData"));
    const Json::Value progress = json::parse(json::asString(json::member(file, "data")))["progressData"];
    const auto rover = RoverRecord::fromJson(json::element(json::member(progress, "Tarvels"), 0));
    EXPECT_EQ(rover.value_or(RoverRecord{}).gears.size(), 4U);
    EXPECT_GT(json::asInt(json::member(progress, "user", "best")), 0);
}

}  // namespace
}  // namespace marevane::test
