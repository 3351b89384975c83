#pragma once

#include "support/ScreenTour.h"

namespace marevane::test {

/// The desktop's stand-in dialogs, one after the other over the menu of a veteran's game. The game must have
/// been launched with `FakeDesktop::install`. False when one did not open.
[[nodiscard]] bool tourStandIns(GameDriver& game, const TourStop& stop);

}  // namespace marevane::test
