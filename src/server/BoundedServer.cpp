#include "server/BoundedServer.h"

#include <algorithm>
#include <atomic>
#include <chrono>

namespace marevane::server {
namespace {

using Clock = std::chrono::steady_clock;

/// Also bounds the stack: the library matches path and headers with patterns that recurse for each character.
constexpr std::size_t kMaxHeadBytes = 4 * 1024;
/// How long a silent peer may hold a thread, and so delay the end of the program.
constexpr time_t kIdleSeconds = 2;
/// As long as a game waits for its answer.
constexpr std::chrono::seconds kMaxDuration{30};

/// Reads until its allowance is spent or the server has stopped, and neither reads nor writes once it is
/// late.
class BoundedStream final : public httplib::Stream {
public:
    BoundedStream(Stream& inner, const std::atomic<socket_t>& listening)
        : inner_(inner), listening_(listening) {}

    void allow(std::size_t bytes) { allowance_ = bytes; }

    ssize_t read(char* data, std::size_t size) override {
        if (allowance_ == 0 || listening_ == INVALID_SOCKET || isLate()) return -1;
        const ssize_t count = inner_.read(data, std::min(size, allowance_));
        if (count > 0) allowance_ -= count;
        return count;
    }

    ssize_t write(const char* data, std::size_t size) override {
        return isLate() ? -1 : inner_.write(data, size);
    }

    bool is_readable() const override { return inner_.is_readable(); }
    bool is_writable() const override { return inner_.is_writable(); }
    socket_t socket() const override { return inner_.socket(); }
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        inner_.get_remote_ip_and_port(ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        inner_.get_local_ip_and_port(ip, port);
    }

private:
    bool isLate() const { return Clock::now() > deadline_; }

    Stream& inner_;
    const std::atomic<socket_t>& listening_;
    std::size_t allowance_ = kMaxHeadBytes;
    Clock::time_point deadline_ = Clock::now() + kMaxDuration;
};

}  // namespace

bool BoundedServer::process_and_close_socket(socket_t socket) {
    // Whatever its name says, this only wraps a socket in a stream.
    const bool served = httplib::detail::process_client_socket(
        socket, kIdleSeconds, 0, kIdleSeconds, 0,
        [this](httplib::Stream& connection) { return serveOne(connection); });
    shutdown(socket, SHUT_RDWR);
    httplib::detail::close_socket(socket);
    return served;
}

bool BoundedServer::serveOne(httplib::Stream& connection) {
    BoundedStream stream(connection, svr_sock_);
    bool closedByPeer = false;
    return process_request(stream, /*close_connection=*/true, closedByPeer, [&](httplib::Request& request) {
        stream.allow(maxBodyBytes_);
        // A list of ranges would have the answer copied a thousand times over.
        request.ranges.clear();
    });
}

}  // namespace marevane::server
