#pragma once

#include <memory>

#include "desktop/services/DesktopSystem.h"
#include "engine/java/JavaMethodTable.h"

namespace marevane::desktop {

/// Defines the desktop's stand-ins for the phone's dialogs, store, adverts, sharing and social network.
/// They are called on the engine thread, draw on the director's overlay, and keep what they remember in
/// the writable directory.
///
/// Each shows as a `Dialog`. Their node names, and those of their buttons:
///   "alert"         "cancel", "other", "return" (those that were given a title)
///   "notice"        "ok" (the SDK's alerts, sharing, a link that could not be opened)
///   "quit"          "cancel", "ok"
///   "purchase"      "cancel", "ok"
///   "video"         "cancel" (skips it; left alone it ends with the reward)
///   "interstitial"  "ok"
///   "signIn"        "cancel", "ok", and the text field "firstName"
void definePhoneServices(engine::JavaMethodTable& java, const std::shared_ptr<DesktopSystem>& system);

}  // namespace marevane::desktop
