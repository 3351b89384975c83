#pragma once

#include "engine/java/JavaMethodTable.h"

namespace marevane::desktop {

/// Defines the social kit's class: a sign-in on this computer, with a first name and no friends.
///
/// The access token is a random secret and the user id its SHA-1 in lower case, so that the backend can
/// check the one against the other. Both outlast a logout: signing in again returns to the same account.
void defineLocalSocialKit(engine::JavaMethodTable& java);

}  // namespace marevane::desktop
