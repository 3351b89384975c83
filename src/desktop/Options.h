#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"

namespace marevane::desktop {

struct Options {
    std::string dataDirectory;  ///< Empty for the usual place.
    engine::Size windowSize{1280, 720};
    bool fullscreen = false;
    std::string backendAddress;  ///< Empty to leave it to the environment.
    std::optional<std::uint64_t> seed;
};

/// Nothing when the help was asked for, and printed. Throws `std::runtime_error`, with a line for the user,
/// on an unknown option or a malformed value.
std::optional<Options> parseOptions(int argc, const char* const* argv);

}  // namespace marevane::desktop
