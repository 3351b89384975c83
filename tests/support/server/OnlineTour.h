#pragma once

#include "support/ScreenTour.h"
#include "support/server/OnlineGame.h"

namespace marevane::test {

/// Leads a veteran's online game, from its menu, to what needs the store, the videos and the sign-in: the
/// bank with its prices and with coins in flight, and the leaderboards of a signed-in player on both tabs.
/// Then it shows, over the menu, the modal alert and the tuning rows, which no screen opens by itself.
/// False when one could not be reached.
[[nodiscard]] bool tourOnlineScreens(OnlineGame& game, const TourStop& stop);

}  // namespace marevane::test
