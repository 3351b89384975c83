#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/HttpClient.h"
#include "server/Service.h"

namespace marevane::test {

/// The real server without sockets or threads, on the director's clock, so that runs replay exactly. Give it
/// to an engine as its HTTP client, then call `configureGame`. It may serve several engines in turn.
class LocalBackend : public engine::HttpClient {
public:
    static constexpr auto kAddress = "http://backend.test";

    enum class Fate { Answered, RequestLost, AnswerLost };

    explicit LocalBackend(std::string database = ":memory:");

    /// Points the running game's settings here, profile pictures included.
    static void configureGame();

    void send(engine::HttpRequest request, Callback callback) override;

    /// Serves a request at once, whatever `fate` says.
    engine::HttpResponse answer(engine::HttpRequest request);

    /// Closes the database and opens it again. One in memory starts empty.
    void restart();
    server::Service& service() { return *service_; }

    /// Asked for every request sent; when empty, all are answered.
    std::function<Fate(const engine::HttpRequest&)> fate;
    /// Frames from a request to its answer or its failure.
    int latency = 2;
    /// Everything sent, lost or not.
    std::vector<engine::HttpRequest> requests;

private:
    std::string database_;
    std::int64_t now_;
    std::unique_ptr<server::Service> service_;
};

}  // namespace marevane::test
