#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"

namespace marevane::desktop {

struct Options {
    std::string dataDirectory;  ///< Empty for the usual place.
    engine::Size windowSize{1280, 720};
    bool fullscreen = false;
    std::string backendAddress;  ///< Empty to leave it to the environment.
    std::optional<std::uint64_t> seed;
};

/// The address of a backend without its closing slashes. Throws `std::runtime_error`, with a line for the
/// user that names `source`, unless it is an http or https address.
std::string checkBackendAddress(std::string_view source, const std::string& text);

/// Nothing when the help was asked for, and printed. Throws `std::runtime_error`, with a line for the user,
/// on an unknown option or a malformed value.
std::optional<Options> parseOptions(int argc, const char* const* argv);

}  // namespace marevane::desktop
