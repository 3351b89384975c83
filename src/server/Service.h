#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "server/Database.h"

namespace Json {
class Value;
}

namespace marevane::server {

using Headers = std::vector<std::pair<std::string, std::string>>;

struct Request {
    std::string method;
    std::string path;  ///< Without the query.
    Headers headers;
    std::string body;
};

struct Response {
    int status = 200;
    Headers headers;
    std::string body;
};

/// The whole backend but for its sockets. Given the same clock and requests it gives the same answers.
/// Any thread may call it.
class Service {
public:
    static constexpr std::size_t kMaxBodySize = 4 * 1024 * 1024;

    struct Options {
        std::string database = ":memory:";
        std::string signingKey;
        std::function<std::int64_t()> clock;  ///< Unix time in seconds; the system's when empty.
    };

    /// Throws `std::runtime_error` without a key or a usable database. A new one gets the house players.
    explicit Service(Options options);

    /// A request takes effect whole or not at all.
    Response handle(const Request& request);

    /// The player's game starts over at its next login. False when nobody has that id.
    bool deactivate(std::string_view loginId);

private:
    Response post(std::string_view name, const Request& request);
    void authenticate(const Request& request) const;
    Json::Value answer(std::string_view name, const Json::Value& body, std::int64_t now);
    Json::Value transact(Database::Access access, const std::function<Json::Value()>& work);

    Options options_;
    std::mutex mutex_;  ///< Guards the database; parsing, writing and signing run outside it.
    Database db_;
};

}  // namespace marevane::server
