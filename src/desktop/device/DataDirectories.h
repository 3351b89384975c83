#pragma once

#include <string>

namespace marevane::desktop {

/// Where the game keeps its files. Each path is absolute and ends with a separator.
struct DataDirectories {
    std::string data;   ///< The progress.
    std::string state;  ///< What belongs to this machine: its id, the switches, the tutorial flags.
    std::string cache;

    /// The user's XDG directories; or, given a `root`, that for the data and two folders below it. Makes
    /// those that are missing, and throws `std::runtime_error` when it cannot.
    static DataDirectories prepare(const std::string& root);
};

}  // namespace marevane::desktop
