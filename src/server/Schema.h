#pragma once

namespace marevane::server {

class Database;

/// Brings the tables up to this program's version, within the caller's transaction. True when the database
/// was new. Throws when a later version wrote it.
bool migrate(Database& db);

}  // namespace marevane::server
