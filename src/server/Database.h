#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace marevane::server {

/// One run of a prepared statement.
class Rows {
public:
    template <typename... Values>
    explicit Rows(sqlite3_stmt* statement, const Values&... values) : statement_(statement) {
        [[maybe_unused]] int index = 0;
        (bind(++index, values), ...);
    }

    /// Moves to the first row, then to each following one. False when there is none.
    bool next();
    std::int64_t integer(int column) const;
    std::string text(int column) const;

private:
    struct Reset {
        void operator()(sqlite3_stmt* statement) const;
    };

    void bind(int index, std::int64_t value);
    void bind(int index, std::string_view value);

    std::unique_ptr<sqlite3_stmt, Reset> statement_;
};

/// An SQLite connection that prepares each statement once. For one thread at a time; failures throw
/// `std::runtime_error`.
class Database {
public:
    /// Creates the file when it is missing. ":memory:" has none.
    explicit Database(const std::string& path);

    template <typename... Values>
    Rows query(std::string_view sql, const Values&... values) {
        return Rows(prepared(sql), values...);
    }

    template <typename... Values>
    void run(std::string_view sql, const Values&... values) {
        query(sql, values...).next();
    }

    /// The first column of the first row, or 0 when there is no row.
    template <typename... Values>
    std::int64_t integer(std::string_view sql, const Values&... values) {
        Rows rows = query(sql, values...);
        return rows.next() ? rows.integer(0) : 0;
    }

    void runScript(const std::string& sql);

    enum class Access { Read, Write };
    /// Commits all that `work` did, or nothing when it throws.
    void transaction(Access access, const std::function<void()>& work);

private:
    struct Close {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* prepared(std::string_view sql);

    std::unique_ptr<sqlite3, Close> connection_;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Close>, std::less<>> statements_;
};

}  // namespace marevane::server
