#pragma once

#include <string_view>

namespace marevane {

/// Whether the address is http or https, and free of blanks and control characters.
bool isWebAddress(std::string_view address);

}  // namespace marevane
