#pragma once

#include "desktop/services/Messages.h"

namespace marevane::desktop {

/// A store that charges nothing. A purchase is on disk before the game hears of it, and is delivered again
/// at every start until the game has finished it.
MessageHandlers storeHandlers();

}  // namespace marevane::desktop
