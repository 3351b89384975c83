#pragma once

#include <string>

#include "engine/core/Singleton.h"

namespace marevane {

/// What differs between installations. The host fills it in before the game launches; it is only read
/// afterwards. Addresses are a scheme and a host, without a closing slash. Keys are never logged.
struct Settings : engine::Singleton<Settings> {
    std::string backendAddress;
    std::string signingKey;
    /// Mixed into the hash of the save files. It has a default because saves must stay readable.
    std::string saveKey = "Qm7vT2xLr9KdW4nZb8HsY3cJp6FgA5eUo1M";

    /// Serves the social network's profile pictures.
    std::string pictureHost;
    /// The maker's site: the store link and the more-games page.
    std::string linkHost = "https://marevane.example";
    std::string profileWebLink = "https://marevane.example/news";
    std::string profileAppLink = "twitter://user?screen_name=marevane";
    std::string pageWebLink = "https://marevane.example/community";
    std::string pageAppLink = "fb://page/marevane";

    /// Takes over every MAREVANE_* variable that is set.
    void readEnvironment();
};

}  // namespace marevane
