#pragma once

#include <string>
#include <string_view>

namespace marevane {

/// "120 m".
std::string metresText(int metres);

/// Another player's text as one line of well-formed UTF-8, cut to a length that can still be read.
std::string presentableName(std::string_view name);

}  // namespace marevane
