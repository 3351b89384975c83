#pragma once

#include <string>
#include <string_view>

namespace marevane::desktop {

struct Locale {
    std::string language = "en";
    std::string country;  ///< Empty when the locale names none.

    /// From a name such as "it_IT.UTF-8@euro". "C" and "POSIX" give the defaults.
    static Locale parse(std::string_view name);
    /// The user's, from the first of LC_ALL, LC_MESSAGES and LANG that is set.
    static Locale current();
};

/// Such as "Europe/Rome"; "UTC" when the system does not say.
std::string currentTimeZone();

}  // namespace marevane::desktop
