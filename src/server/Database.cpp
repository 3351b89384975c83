/*
 * Runs SQL through one SQLite connection and a cache of compiled statements. Each query borrows
 * its statement from the cache, binds the values, steps through the rows and resets it when the
 * Rows object goes. Runs of the same SQL text share one statement, so the first must be over
 * before the next begins, and all must end before the Database does.
 */
#include "server/Database.h"

#include <stdexcept>

#include <sqlite3.h>

namespace marevane::server {
namespace {

constexpr int kBusyTimeoutMs = 5000;

void check(sqlite3* connection, int result) {
    if (result != SQLITE_OK) throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(connection));
}

}  // namespace

// Resets instead of finalizing, because the cache owns the statement and will hand it out again.
void Rows::Reset::operator()(sqlite3_stmt* statement) const {
    sqlite3_reset(statement);
}

void Rows::bind(int index, std::int64_t value) {
    check(sqlite3_db_handle(statement_.get()), sqlite3_bind_int64(statement_.get(), index, value));
}

void Rows::bind(int index, std::string_view value) {
    const char* bytes = value.empty() ? "" : value.data();  // a null pointer would bind NULL
    // SQLITE_TRANSIENT has SQLite copy the bytes: the Rows may outlive the text that was passed
    // in.
    check(sqlite3_db_handle(statement_.get()),
          sqlite3_bind_text64(statement_.get(), index, bytes, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

bool Rows::next() {
    const int result = sqlite3_step(statement_.get());
    // A step reports success as ROW or DONE, neither of which is SQLITE_OK, so check may see only
    // the other results.
    if (result != SQLITE_ROW && result != SQLITE_DONE) check(sqlite3_db_handle(statement_.get()), result);
    return result == SQLITE_ROW;
}

std::int64_t Rows::integer(int column) const {
    return sqlite3_column_int64(statement_.get(), column);
}

std::string Rows::text(int column) const {
    // The text is fetched before its size, since fetching may convert the value and change its
    // byte count. NULL reads as an empty text.
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(statement_.get(), column)) : std::string();
}

void Database::Close::operator()(sqlite3* connection) const {
    sqlite3_close_v2(connection);
}

void Database::Close::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const std::string& path) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(
        path.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // Owned before the check, because a failed open also leaves a handle that has to be closed.
    connection_.reset(connection);
    check(connection, result);
    sqlite3_busy_timeout(connection, kBusyTimeoutMs);
    // A commit survives a killed process. A power cut may lose the last few, which the games send again.
    runScript(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON;"
        "PRAGMA cache_size = -65536;");
}

void Database::runScript(const std::string& sql) {
    check(connection_.get(), sqlite3_exec(connection_.get(), sql.c_str(), nullptr, nullptr, nullptr));
}

void Database::transaction(Access access, const std::function<void()>& work) {
    // A write takes its lock at the start, where it can wait for another writer, instead of
    // failing halfway when a read turns into a write. BEGIN stands outside the `try`, so a nested
    // call throws without rolling back the outer transaction here.
    run(access == Access::Write ? "BEGIN IMMEDIATE" : "BEGIN");
    try {
        work();
        run("COMMIT");
    } catch (...) {
        // SQLite has already rolled back after some errors, such as a full disk.
        if (!sqlite3_get_autocommit(connection_.get())) run("ROLLBACK");
        throw;
    }
}

sqlite3_stmt* Database::prepared(std::string_view sql) {
    if (const auto found = statements_.find(sql); found != statements_.end()) return found->second.get();

    sqlite3_stmt* statement = nullptr;
    // Compiles only the first statement of the text; several at once go through runScript. Failing
    // SQL throws before it gets a place in the cache.
    check(connection_.get(), sqlite3_prepare_v3(connection_.get(), sql.data(), static_cast<int>(sql.size()),
                                                SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
    statements_[std::string(sql)].reset(statement);
    return statement;
}

}  // namespace marevane::server
