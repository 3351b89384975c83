// Writes a picture of every screen and popup, at three screen shapes, for a person to look at.

#include <fmt/core.h>

#include "support/FakeDesktop.h"
#include "support/ScreenTour.h"
#include "support/StandInTour.h"
#include "support/gl/OffscreenRenderer.h"

using namespace engine;
using namespace marevane::test;

namespace {

void withStandIns(TestEngine& engine) {
    makeVeteran();
    FakeDesktop::install(*engine.java);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || !FileUtils::createDirectory(argv[1])) {
        fmt::print(stderr, "usage: marevane-screenshots DIRECTORY\n");
        return 2;
    }
    // The game with the phone's services, then with the desktop's stand-ins for them.
    struct Tour {
        bool (*visit)(GameDriver&, const TourStop&);
        const char* prefix;
        std::function<void(TestEngine&)> beforeLaunch;
    };
    const Tour tours[] = {{tourScreens, "", nullptr}, {tourStandIns, "desktop-", withStandIns}};
    for (const Tour& tour : tours) {
        for (const Size size : kScreenShapes) {
            const auto renderer = std::make_shared<OffscreenRenderer>(size);
            GameOptions options;
            options.frameSize = size;
            options.renderer = renderer;
            options.beforeLaunch = tour.beforeLaunch;
            GameDriver game(options);

            int count = 0;
            bool written = true;
            const bool complete = tour.visit(game, [&](const std::string& screen) {
                written &=
                    renderer->saveScreenshot(fmt::format("{}/{}x{}-{}{:02}-{}.png", argv[1], size.width,
                                                         size.height, tour.prefix, ++count, screen));
            });
            if (!complete || !written) {
                fmt::print(stderr, "failed at {}x{}, after {} {}screens\n", size.width, size.height, count,
                           tour.prefix);
                return 1;
            }
        }
    }
    return 0;
}
