/*
 * Builds the whole desktop game, plays it and saves at the end. Settings come first, then the
 * device, window and renderer, then the director that ties them together. The backend is set up
 * before the game starts, because it completes the settings. Failures leave as exceptions, and the
 * locals are then torn down in reverse order.
 */
#include "desktop/Launch.h"

#include <stdexcept>

#include <malloc.h>

#include "desktop/BackendSetup.h"
#include "desktop/FrameLoop.h"
#include "desktop/SdlDesktopSystem.h"
#include "desktop/device/DesktopDevice.h"
#include "desktop/services/PhoneServices.h"
#include "engine/app/Director.h"
#include "engine/backends/curl/CurlHttpClient.h"
#include "engine/backends/gl/GlRenderer.h"
#include "engine/backends/openal/OpenAlPlayer.h"
#include "engine/core/Random.h"
#include "engine/java/JavaMethodTable.h"
#include "framework/Settings.h"
#include "framework/data/GameSaveData.h"
#include "screens/app/AppShell.h"

namespace marevane::desktop {

using namespace engine;

namespace {

constexpr const char* kTitle = "Marevane";

/// Left to itself, glibc gives every thread a heap of its own and keeps its largest blocks for good, and
/// pictures are decoded on many.
void keepHeapSmall() {
#ifdef M_MMAP_THRESHOLD
    constexpr int kLargeBlock = 32 * 1024;
    // Blocks from 32 KiB up get a mapping of their own, which returns to the system as soon as
    // they are freed. Setting the threshold also stops glibc from raising it by itself.
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    // All threads share one heap, at the price of waiting for each other on small blocks.
    mallopt(M_ARENA_MAX, 1);
#endif
}

std::shared_ptr<GlWindow> openWindow(const Options& options, const Application& game) {
    return std::make_shared<GlWindow>(WindowOptions{
        .title = kTitle,
        .size = options.windowSize,
        .mode = options.fullscreen ? WindowOptions::Mode::Fullscreen : WindowOptions::Mode::Windowed,
        .attributes = game.getGLContextAttributes(),
    });
}

// The command line wins over the environment. Its address was already checked while parsing, so
// only the one from the environment is checked here. If both are empty, the address stays empty
// and `setUpBackend` starts a server.
void applySettings(const Options& options) {
    Settings& settings = Settings::getInstance();
    settings.readEnvironment();
    if (!options.backendAddress.empty()) {
        settings.backendAddress = options.backendAddress;
    } else if (!settings.backendAddress.empty()) {
        settings.backendAddress = checkBackendAddress("MAREVANE_BACKEND", settings.backendAddress);
    }
}

}  // namespace

void launch(const Options& options) {
    // First, so that a signal during the slow start still leads through the loop to the save
    // below.
    catchQuitSignals();
    keepHeapSmall();
    // Before the window opens, so that a malformed setting shows none.
    applySettings(options);

    const DesktopDevice device(options.dataDirectory);
    AppShell game;
    const auto window = openWindow(options, game);
    const auto renderer = std::make_shared<GlRenderer>(window);
    const auto java = std::make_shared<JavaMethodTable>();
    device.install(*java);
    definePhoneServices(*java, std::make_shared<SdlDesktopSystem>());
    Director director({
        .random = std::make_shared<SeededRandom>(options.seed.value_or(freshSeed())),
        .renderer = renderer,
        .audio = createOpenAlPlayer(),
        .http = createCurlHttpClient(),
        .java = java,
        .resourceDirectory = FileUtils::resourcesBesideExecutable(),
        .writableDirectory = device.directories().data,
        .languageCode = device.locale().language,
    });
    director.setView({kTitle, playableShape(window->getPixelSize())});
    // Declared after the director, so the server is destroyed before it, yet still runs during the
    // final save.
    const auto embeddedServer = setUpBackend(Settings::getInstance(), director.files().getWritablePath());

    if (!game.applicationDidFinishLaunching()) throw std::runtime_error("the game could not start");
    // Never shown: it has the menu's pictures decoded side by side, in time for the first frame.
    director.draw();
    renderer->awaitPictures();
    runFrames(*window, director, game);
    // Reached after a closed window and after a signal alike.
    if (!GameSaveData::getInstance().save(true)) throw std::runtime_error("the progress could not be saved");
}

}  // namespace marevane::desktop
