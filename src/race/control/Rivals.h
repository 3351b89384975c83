#pragma once

#include <optional>
#include <string>

#include <json/forwards.h>

#include "framework/data/RoverRecord.h"

namespace marevane {

/// Another player's rover, read from a user entry that the backend sent. Such entries are not trusted.
struct Rival {
    RoverRecord rover;
    std::string country;
    int cups = 0;
    int level = 1;
};

/// One of the user's rovers at random; nothing when it has no outline or no wheels, or is not safe.
std::optional<Rival> readBot(const Json::Value& user);

/// The user's best rover, cups and level; nothing when the rover is missing or not safe.
std::optional<Rival> readOpponent(const Json::Value& user);

}  // namespace marevane
