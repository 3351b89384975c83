/*
 * Decides which player a login opens and keeps that player's progress. `signIn` first looks up the
 * accounts of the device and of the social user, then chooses one or creates one, and only then
 * writes the links. Accounts are deactivated rather than deleted, so a lookup can return an
 * inactive one and `active` has to be checked before use.
 */
#include "server/Accounts.h"

#include "server/Database.h"
#include "server/Refusal.h"

namespace marevane::server {
namespace {

std::optional<Account> accountOfDevice(Database& db, const std::string& hash) {
    return findAccount(db, db.integer("SELECT player FROM devices WHERE hash = ?", hash));
}

std::optional<Account> accountOfSocialUser(Database& db, const std::string& socialId) {
    return findAccount(db, db.integer("SELECT id FROM players WHERE social_id = ?", socialId));
}

/// The social user's account comes first. A device's account serves unless it is another social user's.
std::optional<std::int64_t> chooseAccount(const Credentials& credentials,
                                          const std::optional<Account>& ofDevice,
                                          const std::optional<Account>& ofSocialUser) {
    if (ofSocialUser && ofSocialUser->active) return ofSocialUser->id;
    // A device whose account belongs to one social user gives no account to another: unless the
    // newcomer has an active one, `signIn` creates it. Without a social login the device's account
    // serves, linked or not.
    if (ofDevice && ofDevice->active && (credentials.socialId.empty() || ofDevice->socialId.empty())) {
        return ofDevice->id;
    }
    return std::nullopt;
}

void linkSocialUser(Database& db, std::int64_t player, const Credentials& credentials) {
    // Comes first, so that no two players hold the id at once. It matters when a deactivated
    // account still has the id and a new account takes it over.
    db.run("UPDATE players SET social_id = NULL WHERE social_id = ?2 AND id != ?1", player,
           credentials.socialId);
    db.run("UPDATE players SET social_id = ?2 WHERE id = ?1 AND social_id IS NULL", player,
           credentials.socialId);
    // The game learns the name some time after the login, and until then sends none.
    if (!credentials.firstName.empty()) {
        db.run("UPDATE players SET first_name = ?2 WHERE id = ?1", player, credentials.firstName);
    }
}

std::int64_t tieDevice(Database& db, const std::string& hash, std::int64_t player) {
    // A known device keeps its row, and with it its id, when it moves to another player. The id is
    // read back by hash because on a conflict nothing is inserted.
    db.run(
        "INSERT INTO devices (hash, player) VALUES (?1, ?2) "
        "ON CONFLICT (hash) DO UPDATE SET player = ?2 WHERE player != ?2",
        hash, player);
    return db.integer("SELECT id FROM devices WHERE hash = ?", hash);
}

}  // namespace

Session signIn(Database& db, const Credentials& credentials) {
    const std::optional<Account> ofDevice = accountOfDevice(db, credentials.deviceHash);
    const std::optional<Account> ofSocialUser = accountOfSocialUser(db, credentials.socialId);

    // The game answers this by starting over without its login id, and so gets past here the next time.
    if (ofDevice && !ofDevice->active && ofDevice->id == credentials.claimedId) {
        throw Refusal(ErrorCode::LoginDeactivated, "the login is deactivated");
    }

    const std::optional<std::int64_t> existing = chooseAccount(credentials, ofDevice, ofSocialUser);
    const std::int64_t player = existing ? *existing : createAccount(db);
    if (!credentials.socialId.empty()) linkSocialUser(db, player, credentials);

    // Nothing opens the account that the device leaves behind; it would haunt the lists as a double.
    if (ofDevice && ofDevice->id != player && ofDevice->socialId.empty()) deactivateAccount(db, ofDevice->id);

    return {.player = player, .device = tieDevice(db, credentials.deviceHash, player), .isNew = !existing};
}

std::int64_t createAccount(Database& db) {
    db.run("INSERT INTO players DEFAULT VALUES");
    // Has to follow the insert directly on the same connection, since SQLite reports the latest
    // insert there.
    return db.integer("SELECT last_insert_rowid()");
}

std::optional<Account> findAccount(Database& db, std::int64_t id) {
    Rows row =
        db.query("SELECT active, social_id, first_name, coins, sync_time FROM players WHERE id = ?", id);
    if (!row.next()) return std::nullopt;
    return Account{id, row.integer(0) != 0, row.text(1), row.text(2), row.integer(3), row.integer(4)};
}

bool deactivateAccount(Database& db, std::int64_t id) {
    db.run("DELETE FROM day_scores WHERE player = ?", id);
    db.run("UPDATE players SET active = 0 WHERE id = ?", id);
    // `changes()` counts the rows of the latest statement, so the update must stay last. An
    // account that was already inactive is matched too and gives true.
    return db.integer("SELECT changes()") > 0;
}

void storeProgress(Database& db, const Session& session, const Progress& progress, std::int64_t now) {
    // The time grows even if the clock stands still or runs back: with 1000 stored, a `now` of 990
    // gives 1001, and 1005 gives 1005.
    db.run(
        "UPDATE players SET level = ?, points = ?, country = ?, rover_name = ?, has_rover = ?, "
        "sync_time = max(sync_time + 1, ?) WHERE id = ?",
        progress.level, progress.points, progress.country, progress.roverName, progress.hasRover, now,
        session.player);
    db.run("INSERT OR REPLACE INTO progress VALUES (?, ?, ?)", session.player, session.device,
           progress.document);
}

StoredProgress loadProgress(Database& db, std::int64_t player) {
    Rows row = db.query("SELECT document, device FROM progress WHERE player = ?", player);
    // A player without stored progress gets an empty document and device 0.
    return row.next() ? StoredProgress{row.text(0), row.integer(1)} : StoredProgress{};
}

const char* loginType(const std::string& socialId) {
    return socialId.empty() ? "10" : "30";
}

}  // namespace marevane::server
