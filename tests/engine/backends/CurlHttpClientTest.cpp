/*
 * Sends real requests through the curl client to an httplib server on the loopback address. The
 * server listens on its own thread, while fetch steps the engine on the calling thread until the
 * callback has delivered a response. The constructor returns once the server is running, and the
 * destructor must end the game and free a stuck handler before it can join the listener.
 */
#include <future>

#include <gmock/gmock.h>
#include <httplib.h>

#include "engine/backends/curl/CurlHttpClient.h"
#include "support/TestEngine.h"

namespace marevane::test {
namespace {

using engine::HttpRequest;
using engine::HttpResponse;
using testing::HasSubstr;
using testing::StartsWith;

class CurlHttpClient : public testing::Test {
protected:
    using In = const httplib::Request&;
    using Out = httplib::Response&;

    CurlHttpClient() {
        server.Post("/echo", [](In in, Out out) {
            out.set_header("authToken", in.get_header_value("authToken"));
            out.set_content(in.body, "text/plain");
        });
        server.Get("/moved", [](In, Out out) { out.set_redirect("/echo"); });
        server.Get("/huge", [](In, Out out) { out.body.assign(17 * 1024 * 1024, 'x'); });
        server.Get("/stuck", [this](In, Out) {
            // A promise can be set once, so a test may ask for this path a single time.
            stuck.set_value();
            release.get_future().wait();
        });
        address = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        listener = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }

    ~CurlHttpClient() override {
        // Destroyed while a stuck handler still waits, so quitting cannot lean on the server's
        // answer. The release must precede the join, which waits for the handler.
        game.reset();
        release.set_value();
        server.stop();
        listener.join();
    }

    HttpResponse fetch(HttpRequest request) {
        std::optional<HttpResponse> result;
        game->director.http().send(std::move(request),
                                   [&, caller = std::this_thread::get_id()](const auto& response) {
                                       EXPECT_EQ(std::this_thread::get_id(), caller);
                                       result = response;
                                   });
        // send must return before the callback runs, even when the request fails at once.
        EXPECT_FALSE(result);
        while (!result) {
            game->step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return *result;
    }

    httplib::Server server;
    std::string address;
    std::thread listener;
    std::promise<void> stuck;
    std::promise<void> release;
    std::optional<TestEngine> game{TestEngineOptions{.http = engine::createCurlHttpClient()}};
};

TEST_F(CurlHttpClient, PostsBytesAndReturnsTheFinalHeaderBlockAsItCame) {
    const std::string body = std::string(2'000'000, 'a') + '\0' + "end";
    const HttpResponse response =
        fetch({HttpRequest::Method::Post,
               address + "/echo",
               {"authToken: abc", "Content-Type: text/plain", "Expect: 100-continue"},
               body,
               "tag"});
    EXPECT_EQ(response.status, 200);
    EXPECT_TRUE(response.body == body);
    EXPECT_EQ(response.request.tag, "tag");
    // The Expect header can bring an interim 100 block first, which must not be kept.
    EXPECT_THAT(response.headers, StartsWith("HTTP/1.1 200 OK\r\n"));
    EXPECT_THAT(response.headers, HasSubstr("\r\nauthToken: abc\r\n"));
}

TEST_F(CurlHttpClient, LeavesRedirectsToTheCallerAndUsesNoProxyForLoopback) {
    // Nothing is meant to answer at this proxy address, and no_proxy does not exempt loopback, so
    // the 302 shows that the client connected directly.
    setenv("all_proxy", "http://127.0.0.1:1", 1);
    setenv("no_proxy", "elsewhere.test", 1);
    const HttpResponse response = fetch({.url = address + "/moved"});
    unsetenv("all_proxy");
    EXPECT_EQ(response.status, 302);
    EXPECT_THAT(response.headers, HasSubstr("Location: /echo"));
}

TEST_F(CurlHttpClient, FailuresHaveNoStatusAndNoBody) {
    // A refused connection, a scheme other than HTTP, an address without a host and a body of 17
    // MiB must all end alike.
    for (const std::string& url : {std::string("http://127.0.0.1:1/"), std::string("file:///etc/passwd"),
                                   std::string("/1/login"), address + "/huge"}) {
        const HttpResponse response = fetch({.url = url});
        EXPECT_EQ(response.status, 0) << url;
        EXPECT_EQ(response.body.size(), 0U) << url;
    }
}

TEST_F(CurlHttpClient, AStuckTransferHoldsUpNeitherOthersNorQuitting) {
    game->director.http().send({.url = address + "/stuck"}, [](const HttpResponse&) { ADD_FAILURE(); });
    // Waits until the server holds the request, so that the transfer is truly under way.
    stuck.get_future().wait();
    EXPECT_EQ(fetch({.url = address + "/missing"}).status, 404);
    game.reset();
}

}  // namespace
}  // namespace marevane::test
