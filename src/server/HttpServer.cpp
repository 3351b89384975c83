#include "server/HttpServer.h"

#include <atomic>
#include <stdexcept>

#include <fmt/core.h>

#include "server/BoundedServer.h"
#include "server/Service.h"

namespace marevane::server {
namespace {

/// A client whose body is larger still is cut off while it sends, and may never see the refusal.
constexpr std::size_t kMaxBytesRead = 4 * Service::kMaxBodySize;

void serve(Service& service, const httplib::Request& in, std::string body, httplib::Response& out) {
    Response response =
        service.handle({in.method, in.path, {in.headers.begin(), in.headers.end()}, std::move(body)});
    out.status = response.status;
    out.headers.insert(response.headers.begin(), response.headers.end());
    out.body = std::move(response.body);
}

/// Keeps just enough of an oversized body for the service to refuse it. The rest is read and dropped, so
/// that the client gets to see the refusal.
std::string readBody(const httplib::ContentReader& reader) {
    std::string body;
    reader([&body](const char* data, std::size_t size) {
        if (body.size() <= Service::kMaxBodySize) body.append(data, size);
        return true;
    });
    return body;
}

void addRoutes(httplib::Server& server, Service& service) {
    server.set_pre_routing_handler([](const httplib::Request& request, httplib::Response&) {
        // The game declares gzip on a plain body, and an answer is signed as it is sent: no coding either
        // way.
        auto& headers = const_cast<httplib::Request&>(request).headers;
        for (const char* name : {"Content-Encoding", "Content-Type", "Accept-Encoding"}) headers.erase(name);
        return httplib::Server::HandlerResponse::Unhandled;
    });
    server.Get(R"([\s\S]*)", [&service](const httplib::Request& in, httplib::Response& out) {
        serve(service, in, "", out);
    });
    server.Post(R"([\s\S]*)", [&service](const httplib::Request& in, httplib::Response& out,
                                         const httplib::ContentReader& reader) {
        serve(service, in, readBody(reader), out);
    });
}

/// The port, or -1.
int bindServer(httplib::Server& server, const HttpServer::Options& options) {
    socket_t listening = INVALID_SOCKET;
    // The library's own choice, SO_REUSEPORT, would let a second server share the port unnoticed.
    server.set_socket_options([&listening](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        listening = socket;
    });
    const int port = options.port == 0                                 ? server.bind_to_any_port(options.host)
                     : server.bind_to_port(options.host, options.port) ? options.port
                                                                       : -1;
    server.set_socket_options(nullptr);
    // Its backlog of five makes a burst of clients wait a second for the kernel's retry.
    if (port > 0) ::listen(listening, SOMAXCONN);
    return port;
}

}  // namespace

HttpServer::HttpServer(Service& service, const Options& options)
    : server_(std::make_unique<BoundedServer>(kMaxBytesRead)), host_(options.host) {
    server_->new_task_queue = [threads = options.threads] { return new httplib::ThreadPool(threads); };
    server_->set_tcp_nodelay(true);
    addRoutes(*server_, service);

    port_ = bindServer(*server_, options);
    if (port_ < 0)
        throw std::runtime_error(fmt::format("cannot listen on {}:{}", options.host, options.port));

    const auto ended = std::make_shared<std::atomic<bool>>(false);
    listener_ = std::thread([this, ended] {
        server_->listen_after_bind();
        *ended = true;
    });
    // A stop that comes before the loop has begun is lost.
    while (!server_->is_running() && !*ended) std::this_thread::yield();
}

HttpServer::~HttpServer() {
    server_->stop();
    listener_.join();
}

std::string HttpServer::address() const {
    const bool isIpv6 = host_.find(':') != std::string::npos;
    return fmt::format("http://{}:{}", isIpv6 ? "[" + host_ + "]" : host_, port_);
}

}  // namespace marevane::server
