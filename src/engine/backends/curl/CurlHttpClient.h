#pragma once

#include <memory>

#include "engine/net/HttpClient.h"

namespace engine {

/// Runs all transfers side by side on one thread of its own, and drops those under way when it ends. It
/// answers through the director, so it must end no later: leave the only handle in `Backends`.
std::shared_ptr<HttpClient> createCurlHttpClient();

}  // namespace engine
