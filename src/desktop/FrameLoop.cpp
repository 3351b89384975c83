/*
 * Runs the game's main loop at the director's fixed interval. Each round sleeps until the next
 * step is due, handles input, then steps and draws. A closed window or a caught signal ends it.
 */
#include "desktop/FrameLoop.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <thread>
#include <utility>

#include "desktop/FramePacer.h"
#include "desktop/WindowEvents.h"
#include "engine/core/Log.h"

namespace marevane::desktop {

using namespace engine;

namespace {

constexpr float kNarrowestShape = 4.0f / 3;
constexpr float kWidestShape = 21.0f / 9;
/// How often a minimised game looks for events.
constexpr std::chrono::milliseconds kIdleInterval{50};

std::atomic<bool> quitSignalled = false;

}  // namespace

Size playableShape(Size window) {
    // A 2560x720 window is too wide and gives 1680x720; a 1000x1000 one is too tall and gives
    // 1000x750.
    return {std::min(window.width, window.height * kWidestShape),
            std::min(window.height, window.width / kNarrowestShape)};
}

void catchQuitSignals() {
    quitSignalled = false;
    // The handler only sets an atomic flag, since little else may be done inside a signal handler.
    for (const int signal : {SIGHUP, SIGINT, SIGTERM}) std::signal(signal, [](int) { quitSignalled = true; });
}

void runFrames(GlWindow& window, Director& director, Application& game) {
    using Clock = FramePacer::Clock;
    const float interval = director.getAnimationInterval();
    FramePacer pacer(std::chrono::round<Clock::duration>(std::chrono::duration<float>(interval)),
                     Clock::now());
    WindowEvents events(window, director, game);
    bool shown = false;

    while (!quitSignalled) {
        std::this_thread::sleep_until(pacer.nextStep());
        events.poll();
        if (events.isClosed()) return;

        // Taken even in the background, where they are dropped: otherwise the missed steps would
        // pile up until the window returns.
        const int steps = pacer.takeSteps(Clock::now());
        if (events.isInBackground()) {
            std::this_thread::sleep_for(kIdleInterval);
            continue;
        }
        for (int step = 0; step < steps; ++step) director.update(interval);
        director.draw();
        window.present();
        if (!std::exchange(shown, true)) logInfo("{}", kFirstFrameMessage);
    }
}

}  // namespace marevane::desktop
