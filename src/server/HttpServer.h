#pragma once

#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace marevane::server {

class Service;

/// Offers a service over HTTP, on threads of its own, for as long as it lives.
class HttpServer {
public:
    struct Options {
        std::string host = "127.0.0.1";
        int port = 0;  ///< 0 takes any free one.
        int threads = 2;
    };

    /// Listens when it returns; throws `std::runtime_error` when it cannot. The service must outlive it.
    HttpServer(Service& service, const Options& options);
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;
    /// Answers the requests that have arrived whole, and drops the others.
    ~HttpServer();

    int port() const { return port_; }
    /// Such as "http://127.0.0.1:8080".
    std::string address() const;

private:
    std::unique_ptr<httplib::Server> server_;
    std::string host_;
    int port_ = 0;
    std::thread listener_;
};

}  // namespace marevane::server
