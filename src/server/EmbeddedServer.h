#pragma once

#include <string>

#include "server/Crypto.h"
#include "server/HttpServer.h"
#include "server/Service.h"

namespace marevane::server {

/// A backend for the game in whose process it runs: on a free loopback port, under a key of its own making.
class EmbeddedServer {
public:
    /// Throws `std::runtime_error` when the database or the port cannot be had.
    explicit EmbeddedServer(const std::string& database)
        : service_({.database = database, .signingKey = signingKey_}), http_(service_, {}) {}

    std::string address() const { return http_.address(); }
    const std::string& signingKey() const { return signingKey_; }

private:
    std::string signingKey_ = newSigningKey();
    Service service_;
    HttpServer http_;
};

}  // namespace marevane::server
