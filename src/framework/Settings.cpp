/*
 * Lets environment variables replace the settings' built-in values.
 */
#include "framework/Settings.h"

#include <cstdlib>
#include <utility>

namespace marevane {

void Settings::readEnvironment() {
    // Each pair holds a reference to its field, so assigning through the table changes the setting
    // itself. A new variable needs only a new row.
    const std::pair<const char*, std::string&> variables[] = {
        {"MAREVANE_BACKEND", backendAddress},
        {"MAREVANE_SIGNING_KEY", signingKey},
        {"MAREVANE_SAVE_KEY", saveKey},
        {"MAREVANE_PICTURE_HOST", pictureHost},
        {"MAREVANE_LINK_HOST", linkHost},
        {"MAREVANE_PROFILE_WEB_LINK", profileWebLink},
        {"MAREVANE_PROFILE_APP_LINK", profileAppLink},
        {"MAREVANE_PAGE_WEB_LINK", pageWebLink},
        {"MAREVANE_PAGE_APP_LINK", pageAppLink},
    };
    for (const auto& [name, setting] : variables) {
        const char* value = std::getenv(name);
        // A variable that is unset or empty leaves the current value in place.
        if (value && *value) setting = value;
    }
}

}  // namespace marevane
