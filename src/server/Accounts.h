#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace marevane::server {

class Database;

/// Who asks to log in. The device and the social user are proven; the login id is only a claim.
struct Credentials {
    std::string deviceHash;
    std::string socialId;  ///< Empty without a social login.
    std::string firstName;
    std::int64_t claimedId = 0;
};

struct Account {
    std::int64_t id = 0;
    bool active = true;
    std::string socialId;
    std::string firstName;
    std::int64_t coins = 0;
    std::int64_t syncTime = 0;  ///< Names the stored progress: it grows with every write.
};

struct Session {
    std::int64_t player = 0;
    std::int64_t device = 0;
    bool isNew = false;
};

/// A player's state as the game reports it.
struct Progress {
    std::int64_t level = 0;   ///< Best distance in metres.
    std::int64_t points = 0;  ///< Cups.
    std::string country;
    std::string roverName;
    std::string hasRover;
    std::string document;
};

struct StoredProgress {
    std::string document;
    std::int64_t device = 0;  ///< The one that wrote it.
};

/// Finds or makes the account that the credentials open, and ties the device and the social user to it.
/// Throws a `Refusal` at a device that still plays a deactivated account.
Session signIn(Database& db, const Credentials& credentials);

std::int64_t createAccount(Database& db);
std::optional<Account> findAccount(Database& db, std::int64_t id);

/// Takes the account off every list. False when there is none.
bool deactivateAccount(Database& db, std::int64_t id);

void storeProgress(Database& db, const Session& session, const Progress& progress, std::int64_t now);
StoredProgress loadProgress(Database& db, std::int64_t player);

/// "30" for a login linked to a social user, "10" for one known by its device alone.
const char* loginType(const std::string& socialId);

}  // namespace marevane::server
