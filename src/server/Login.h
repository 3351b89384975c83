#pragma once

#include <cstdint>

#include <json/value.h>

namespace marevane::server {

class Database;
struct LoginRequest;

/// The "login" request: opens the account, and stores the game's progress unless that would overwrite
/// something the game has not seen. The game then sends it again with "force", which always ends the
/// exchange.
Json::Value answerLogin(Database& db, const LoginRequest& login, std::int64_t now);

}  // namespace marevane::server
