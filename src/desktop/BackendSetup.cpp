/*
 * Settles which backend the game talks to. A configured address is kept; without one, a server
 * started in this process writes its own address and key into the shared settings. Callers must
 * keep the returned pointer for as long as the game plays.
 */
#include "desktop/BackendSetup.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "framework/Settings.h"

namespace marevane::desktop {
namespace {

constexpr auto kDatabaseFile = "backend.db";

std::unique_ptr<server::EmbeddedServer> startEmbedded(Settings& settings, const std::string& database) {
    try {
        auto embedded = std::make_unique<server::EmbeddedServer>(database);
        settings.backendAddress = embedded->address();
        settings.signingKey = embedded->signingKey();
        return embedded;
    } catch (const std::runtime_error& failure) {
        // A failed start is no error for the caller, who gets null.
        engine::logWarning("Playing offline, since no backend could start on {}: {}", database,
                           failure.what());
        return nullptr;
    }
}

}  // namespace

std::unique_ptr<server::EmbeddedServer> setUpBackend(Settings& settings, const std::string& dataDirectory) {
    std::unique_ptr<server::EmbeddedServer> embedded;
    if (settings.backendAddress.empty()) {
        embedded = startEmbedded(settings, dataDirectory + kDatabaseFile);
    } else if (settings.signingKey.empty()) {
        engine::logWarning("MAREVANE_SIGNING_KEY is not set, so the backend will refuse this game");
    }
    // Must follow the embedded start, so that pictures can also come from the address filled in
    // there.
    if (settings.pictureHost.empty()) settings.pictureHost = settings.backendAddress;
    return embedded;
}

}  // namespace marevane::desktop
