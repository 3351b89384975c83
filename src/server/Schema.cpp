/*
 * Holds the table layouts as a list of SQL scripts and runs those that a database still lacks.
 * SQLite's user_version stores how many steps have been applied, and so is also the index of the
 * next one. Scripts and version change within the caller's transaction, so rolling it back undoes
 * both together.
 */
#include "server/Schema.h"

#include <array>
#include <stdexcept>

#include "server/Database.h"

namespace marevane::server {
namespace {

/// Step n turns version n into version n + 1. A released step never changes.
constexpr std::array kMigrations = {R"sql(
CREATE TABLE players (
    id         INTEGER PRIMARY KEY AUTOINCREMENT,
    active     INTEGER NOT NULL DEFAULT 1,
    social_id  TEXT,
    first_name TEXT    NOT NULL DEFAULT '',
    country    TEXT    NOT NULL DEFAULT '',
    rover_name TEXT    NOT NULL DEFAULT '',
    has_rover  TEXT    NOT NULL DEFAULT '',
    level      INTEGER NOT NULL DEFAULT 0,
    points     INTEGER NOT NULL DEFAULT 0,
    coins      INTEGER NOT NULL DEFAULT 0,
    sync_time  INTEGER NOT NULL DEFAULT 0
) STRICT;
CREATE UNIQUE INDEX players_by_social_id ON players (social_id) WHERE social_id IS NOT NULL;
CREATE INDEX players_by_level  ON players (level DESC, id)  WHERE active;
CREATE INDEX players_by_points ON players (points DESC, id) WHERE active;
CREATE INDEX friends_by_points ON players (points DESC, id) WHERE active AND social_id IS NOT NULL;

-- Apart from the players, so that rankings read small rows.
CREATE TABLE progress (
    player   INTEGER PRIMARY KEY REFERENCES players,
    device   INTEGER NOT NULL,
    document TEXT    NOT NULL
) STRICT;

CREATE TABLE devices (
    id               INTEGER PRIMARY KEY,
    hash             TEXT    NOT NULL UNIQUE,
    player           INTEGER NOT NULL REFERENCES players,
    last_transaction INTEGER NOT NULL DEFAULT 0
) STRICT;

-- A player's amounts add up to players.coins. An adjustment has the number 0.
CREATE TABLE ledger (
    player   INTEGER NOT NULL REFERENCES players,
    device   INTEGER NOT NULL REFERENCES devices,
    number   INTEGER NOT NULL,
    amount   INTEGER NOT NULL,
    store_id TEXT    NOT NULL,
    time     INTEGER NOT NULL
) STRICT;

CREATE TABLE day_scores (
    player INTEGER PRIMARY KEY REFERENCES players,
    day    INTEGER NOT NULL,
    score  INTEGER NOT NULL,
    rover  TEXT    NOT NULL
) STRICT;
CREATE INDEX day_scores_by_rank ON day_scores (day, score DESC, player);

CREATE TABLE pushes (
    id        INTEGER PRIMARY KEY,
    recipient INTEGER NOT NULL REFERENCES players,
    sender    INTEGER NOT NULL REFERENCES players,
    text      TEXT    NOT NULL,
    time      INTEGER NOT NULL
) STRICT;
CREATE INDEX pushes_by_recipient ON pushes (recipient, id);
)sql"};

}  // namespace

bool migrate(Database& db) {
    // A new SQLite database reports 0. A negative number would become a huge one in this cast, and
    // be refused below.
    const auto version = static_cast<std::size_t>(db.integer("PRAGMA user_version"));
    // Comes before any script, so that a database from a later version is left as it was.
    if (version > kMigrations.size()) throw std::runtime_error("database: written by a later version");

    // With the single step here, version 0 runs step 0 and ends at 1, and version 1 runs nothing.
    for (std::size_t step = version; step < kMigrations.size(); ++step) {
        db.runScript(kMigrations.at(step));
        db.runScript("PRAGMA user_version = " + std::to_string(step + 1));
    }
    // This is the version from before the loop. The Service constructor adds its house players on
    // this answer, so it must be true only once for a database.
    return version == 0;
}

}  // namespace marevane::server
