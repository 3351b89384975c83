// Writes a picture of every screen and popup, at three screen shapes, for a person to look at.

#include <string_view>

#include <fmt/core.h>

#include "support/ScreenTour.h"
#include "support/gl/OffscreenRenderer.h"

using namespace engine;
using namespace marevane::test;

int main(int argc, char** argv) {
    const std::string_view argument = argc == 2 ? argv[1] : "";
    if (argument == "--help" || argument == "-h") {
        fmt::print(
            "usage: marevane-screenshots DIRECTORY\n"
            "Writes a picture of every screen and popup at each screen shape into DIRECTORY,\n"
            "named WIDTHxHEIGHT-NN-SCREEN.png.\n");
        return 0;
    }
    if (argument.empty() || argument.starts_with('-') || !FileUtils::createDirectory(argv[1])) {
        fmt::print(stderr, "usage: marevane-screenshots DIRECTORY\n");
        return 2;
    }
    for (const Size size : kScreenShapes) {
        const auto renderer = std::make_shared<OffscreenRenderer>(size);
        GameOptions options;
        options.frameSize = size;
        options.renderer = renderer;
        GameDriver game(options);

        int count = 0;
        bool written = true;
        const bool complete = tourScreens(game, [&](const std::string& screen) {
            written &= renderer->saveScreenshot(
                fmt::format("{}/{}x{}-{:02}-{}.png", argv[1], size.width, size.height, ++count, screen));
        });
        if (!complete || !written) {
            fmt::print(stderr, "failed at {}x{}, after {} screens\n", size.width, size.height, count);
            return 1;
        }
    }
    return 0;
}
