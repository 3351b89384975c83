/*
 * Parses the command line, then either makes one player start over or serves HTTP until SIGINT or
 * SIGTERM arrives. Failures on either path travel as exceptions to `main`, which prints them to
 * stderr and returns a failure status.
 */
#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "server/HttpServer.h"
#include "server/Service.h"

namespace marevane::server {
namespace {

constexpr int kThreads = 16;

struct Arguments {
    std::string listen = "127.0.0.1:8080";
    std::string database = "marevane-server.db";
    std::string deactivate;
};

// Splits at the last colon, so that an IPv6 host keeps its own: "[::1]:8080" gives host "::1" and
// port 8080.
HttpServer::Options parseListen(const std::string& text) {
    const std::size_t colon = text.rfind(':');
    const char* end = text.data() + text.size();
    std::uint16_t port = 0;
    // The colon is tested first, because `npos + 1` wraps to 0 and a bare "8080" would pass as a
    // port. The number must also reach the end of the text and fit 16 bits, which refuses "8080x",
    // "70000" and an empty port.
    if (colon == std::string::npos ||
        std::from_chars(text.data() + colon + 1, end, port) != std::from_chars_result{end, std::errc()}) {
        throw std::runtime_error("--listen takes HOST:PORT");
    }

    HttpServer::Options options{.port = port, .threads = kThreads};
    const std::string host = text.substr(0, colon);
    const bool bracketed = host.starts_with('[') && host.ends_with(']');
    // An empty host, as in ":8080", keeps the default of `HttpServer::Options`.
    if (!host.empty()) options.host = bracketed ? host.substr(1, host.size() - 2) : host;
    return options;
}

/// Before any thread starts, so that all of them leave these signals to `sigwait`.
sigset_t blockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void run(const Arguments& arguments) {
    const sigset_t stopSignals = blockStopSignals();
    const HttpServer::Options options = parseListen(arguments.listen);
    const char* key = std::getenv("MAREVANE_SIGNING_KEY");
    // An empty key counts as none. `--deactivate` needs one too, since it also constructs a
    // `Service`.
    if (!key || !*key) throw std::runtime_error("set MAREVANE_SIGNING_KEY to the key that the games use");

    Service service({.database = arguments.database, .signingKey = key});
    if (!arguments.deactivate.empty()) {
        if (!service.deactivate(arguments.deactivate))
            throw std::runtime_error("no player has that login id");
        return;
    }

    // Declared after `service`, so it is destroyed before the object it was given.
    const HttpServer http(service, options);
    fmt::print("Listening on {}\n", http.address());
    // Output to a pipe is buffered in full, so without this a reader would not see the address
    // while `sigwait` blocks.
    std::fflush(stdout);
    int received = 0;
    sigwait(&stopSignals, &received);
}

int runCommandLine(int argc, char** argv) {
    Arguments arguments;
    CLI::App app("The Marevane backend. Server and games share the key in MAREVANE_SIGNING_KEY.",
                 "marevane-server");
    // Must precede the options, which take over these defaults when they are added.
    app.option_defaults()->always_capture_default();
    app.add_option("--listen", arguments.listen, "Where to listen; port 0 takes a free one")
        ->type_name("HOST:PORT");
    app.add_option("--db", arguments.database, "The database, made when missing")->type_name("FILE");
    app.add_option("--deactivate", arguments.deactivate, "Make this player start over, then exit")
        ->type_name("ID");
    try {
        // Only requests such as `--help` end here, with status 0; real parse errors are no
        // `CLI::Success` and go on to `main`.
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return app.exit(help);
    }
    run(arguments);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace marevane::server

int main(int argc, char** argv) {
    try {
        return marevane::server::runCommandLine(argc, argv);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "marevane-server: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
