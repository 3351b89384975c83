#pragma once

#include "desktop/Options.h"

namespace marevane::desktop {

/// Puts the game together and plays it until the player quits. Throws `std::runtime_error`, with a line for
/// the user, when it cannot start.
void launch(const Options& options);

}  // namespace marevane::desktop
