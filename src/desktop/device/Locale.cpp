/*
 * Finds the user's language, country and time zone in environment variables, and the zone also in
 * the link at /etc/localtime.
 */
#include "desktop/device/Locale.h"

#include <cstdlib>
#include <filesystem>

#include "framework/services/Utils.h"

namespace marevane::desktop {

Locale Locale::parse(std::string_view name) {
    const auto parts = Utils::explode(name.substr(0, name.find_first_of(".@")), '_');
    if (parts.empty() || parts[0] == "C" || parts[0] == "POSIX") return {};
    return {parts[0], parts.size() > 1 ? parts[1] : ""};
}

Locale Locale::current() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* name = std::getenv(variable);
        // A variable that is set but empty is passed over.
        if (name && *name) return parse(name);
    }
    return {};
}

std::string currentTimeZone() {
    constexpr std::string_view kDatabase = "zoneinfo/";
    std::error_code error;
    const char* variable = std::getenv("TZ");
    std::string zone = variable ? variable : std::filesystem::read_symlink("/etc/localtime", error).string();
    // "/usr/share/zoneinfo/Europe/Rome" becomes "Europe/Rome".
    if (const auto at = zone.find(kDatabase); at != std::string::npos) zone.erase(0, at + kDatabase.size());
    Utils::trim_left_inplace(zone, ":");
    // Empty when the link cannot be read; a leading slash means a file outside the database, which
    // gives no zone name.
    return zone.empty() || zone.starts_with('/') ? "UTC" : zone;
}

}  // namespace marevane::desktop
