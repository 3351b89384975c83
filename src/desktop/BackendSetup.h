#pragma once

#include <memory>
#include <string>

#include "server/EmbeddedServer.h"

namespace marevane {
struct Settings;
}

namespace marevane::desktop {

/// Completes the backend's settings. When they name no server, starts one in this process, with its database
/// in `dataDirectory` (which ends with a separator), and returns it; it serves for as long as it is kept.
/// What goes wrong is logged, and the game plays on offline.
std::unique_ptr<server::EmbeddedServer> setUpBackend(Settings& settings, const std::string& dataDirectory);

}  // namespace marevane::desktop
