// Writes a picture of every screen and popup, at three screen shapes, for a person to look at.

#include <functional>
#include <string_view>

#include <fmt/core.h>

#include "support/FakeDesktop.h"
#include "support/ScreenTour.h"
#include "support/StandInTour.h"
#include "support/gl/OffscreenRenderer.h"
#include "support/server/OnlineTour.h"

using namespace engine;
using namespace marevane::test;

namespace {

constexpr const char* kUsage =
    "usage: marevane-screenshots DIRECTORY\n"
    "Plays the game from its first start through every screen and popup: offline, then against the server\n"
    "with the desktop's store, videos and sign-in, then with those stand-ins drawn over it, at 1280x720,\n"
    "1600x720 and 1024x768. Each stop is written to DIRECTORY (made when missing) as\n"
    "WIDTHxHEIGHT-NN-SCREEN.png.\n";

/// Plays one game through a tour, which starts it with the options that it is given.
using Tour = std::function<bool(const GameOptions& options, const TourStop& stop)>;

/// Runs the tour with a renderer of its own. False, with a message, when it could not be finished.
bool photograph(const std::string& directory, Size size, const char* name, const Tour& tour, int& count) {
    const auto renderer = std::make_shared<OffscreenRenderer>(size);
    GameOptions options;
    options.frameSize = size;
    options.renderer = renderer;

    bool written = true;
    const bool complete = tour(options, [&](const std::string& screen) {
        written &= renderer->saveScreenshot(
            fmt::format("{}/{}x{}-{:02}-{}.png", directory, size.width, size.height, ++count, screen));
    });
    if (!complete || !written) {
        fmt::print(stderr, "the {} tour failed at {}x{}, after {} screens\n", name, size.width, size.height,
                   count);
    }
    return complete && written;
}

bool offline(const GameOptions& options, const TourStop& stop) {
    GameDriver game(options);
    return tourScreens(game, stop);
}

bool online(const GameOptions& options, const TourStop& stop) {
    OnlineGame game(nullptr, options);
    return tourOnlineScreens(game, stop);
}

/// The desktop's own stand-ins for the store, the videos, the dialogs and the sign-in, drawn over the game.
bool standIns(GameOptions options, const TourStop& stop) {
    options.beforeLaunch = [](TestEngine& engine) {
        makeVeteran();
        FakeDesktop::install(*engine.java);
    };
    GameDriver game(options);
    return tourStandIns(game, [&](const std::string& screen) { stop("desktop-" + screen); });
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        fmt::print("{}", kUsage);
        return 0;
    }
    if (argc != 2 || std::string_view(argv[1]).starts_with('-') || !FileUtils::createDirectory(argv[1])) {
        fmt::print(stderr, "{}", kUsage);
        return 2;
    }
    for (const Size size : kScreenShapes) {
        int count = 0;
        if (!photograph(argv[1], size, "offline", offline, count) ||
            !photograph(argv[1], size, "online", online, count) ||
            !photograph(argv[1], size, "stand-in", standIns, count)) {
            return 1;
        }
    }
    return 0;
}
