#pragma once

#include "desktop/services/Messages.h"

namespace marevane::desktop {

constexpr int kVideoSeconds = 5;
/// Only videos watched to their end count.
constexpr int kVideosPerDay = 10;

/// A countdown in place of a rewarded video, and a card with a tip in place of an interstitial.
MessageHandlers advertHandlers();

}  // namespace marevane::desktop
