#pragma once

#include <httplib.h>

namespace marevane::server {

/// The library's server, with limits on what one peer can take. Left to itself, the library keeps a request
/// line or headers of any size in memory, and serves a peer that sends a byte a second for ever, even after
/// `stop`. Here a connection carries one request, bounded in bytes and in time.
class BoundedServer : public httplib::Server {
public:
    /// Reading fails past `maxBodyBytes`, which counts the body as it is sent, chunk marks included.
    explicit BoundedServer(std::size_t maxBodyBytes) : maxBodyBytes_(maxBodyBytes) {}

private:
    bool process_and_close_socket(socket_t socket) override;
    bool serveOne(httplib::Stream& connection);

    std::size_t maxBodyBytes_;
};

}  // namespace marevane::server
