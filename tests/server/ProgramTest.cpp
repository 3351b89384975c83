#include <csignal>
#include <future>

#include <httplib.h>

#include "server/Crypto.h"
#include "server/ServiceFixture.h"
#include "support/server/ServerProcess.h"

namespace marevane::test {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class Program : public testing::Test {
protected:
    Json::Value post(const server::Request& request) const {
        const auto result =
            httplib::Client(running.address())
                .Post(request.path, {request.headers.begin(), request.headers.end()}, request.body, "");
        if (!result || result->status != 200) return {};
        EXPECT_EQ(result->get_header_value("authToken"),
                  server::signature(kSigningKey, result->get_header_value("timestamp"), result->body));
        return object(result->body);
    }

    TempDirectory directory;
    const std::string file = directory.path() + "server.db";
    ServerProcess running{{"--listen", ":0", "--db", file}, kSigningKey};
};

TEST_F(Program, ServesManyClientsAtOnceOnLoopbackAndEndsCleanly) {
    EXPECT_THAT(running.address(), StartsWith("http://127.0.0.1:"));
    std::vector<std::future<Json::Value>> answers(64);
    for (std::size_t i = 0; i < answers.size(); ++i) {
        answers[i] = std::async(std::launch::async, [this, i] {
            return post(signedRequest("login", loginBody(std::to_string(i))));
        });
    }
    std::set<std::string> ids;
    for (auto& answer : answers) ids.insert(answer.get()["data"]["id_login"].asString());

    EXPECT_EQ(ids.size(), answers.size());
    EXPECT_FALSE(ids.contains(""));
    EXPECT_EQ(running.finish(SIGTERM), 0);
}

TEST_F(Program, AnswersAnOversizedBodyWithAnError) {
    const Json::Value answer = post(signedText("login", std::string(2 * server::Service::kMaxBodySize, ' ')));
    EXPECT_EQ(answer["errors"][0]["code"], static_cast<int>(server::ErrorCode::TooLarge));
}

TEST_F(Program, CutsOffHeadersWithoutEnd) {
    httplib::Headers headers;
    for (int i = 0; i < 100; ++i) headers.emplace("Padding", std::string(1000, 'x'));
    const auto answer = httplib::Client(running.address()).Get("/avatars/1.png", headers);
    EXPECT_TRUE(!answer || answer->status == 400);
}

TEST_F(Program, EndsWhileAPeerKeepsSending) {
    std::signal(SIGPIPE, SIG_IGN);
    std::promise<void> underWay;
    const auto drip = [&](std::size_t sent, std::size_t, httplib::DataSink& sink) {
        if (sent == 2) underWay.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return sink.write(" ", 1);
    };
    auto answer = std::async(std::launch::async, [&] {
        return httplib::Client(running.address()).Post("/1/login", 200, drip, "text/plain");
    });
    underWay.get_future().wait();

    EXPECT_EQ(running.finish(SIGTERM), 0);
    EXPECT_FALSE(answer.get());
}

TEST_F(Program, RedirectsAProfilePictureToAnAvatar) {
    httplib::Client client(running.address());
    const auto redirect = client.Get("/" + server::socialUserId("token") + "/picture/?width=100&height=100");
    ASSERT_TRUE(redirect);
    EXPECT_EQ(redirect->status, 302);
    const std::string location = redirect->get_header_value("Location");
    ASSERT_THAT(location, StartsWith(running.address()));

    EXPECT_THAT(client.Get(location.substr(running.address().size()))->body, StartsWith("\x89PNG"));
    EXPECT_EQ(client.Get("/avatars/../server.db")->status, 404);
    EXPECT_EQ(client.Get("/a/picture/", {{"Host", "a%0D%0ASet-Cookie: b"}})->status, 404);
    EXPECT_THAT(client.Get("/avatars/1.png", {{"Range", "bytes=0-,0-"}})->body, StartsWith("\x89PNG"));
}

TEST_F(Program, DeactivatesAPlayerOfARunningServer) {
    Json::Value body = loginBody("phone");
    followAnswer(body, post(signedRequest("login", body))["data"]);
    EXPECT_EQ(
        ServerProcess({"--db", file, "--deactivate", body["id_login"].asString()}, kSigningKey).finish(0), 0);
    EXPECT_EQ(post(signedRequest("login", body))["errors"][0]["code"], 107);
}

TEST_F(Program, SaysWhyItCannotStart) {
    const std::string taken = running.address().substr(std::string("http://").size());
    const struct {
        std::vector<std::string> arguments;
        std::string key;
        std::string complaint;
    } cases[] = {
        {{"--listen", ":0", "--db", file}, "", "MAREVANE_SIGNING_KEY"},
        {{"--listen", "8080", "--db", file}, kSigningKey, "HOST:PORT"},
        {{"--listen", "localhost:70000", "--db", file}, kSigningKey, "HOST:PORT"},
        {{"--listen", taken, "--db", file}, kSigningKey, "cannot listen"},
        {{"--listen", ":0", "--db", directory.path()}, kSigningKey, "database"},
        {{"--port"}, kSigningKey, "--port"},
    };
    for (const auto& [arguments, key, complaint] : cases) {
        ServerProcess refused(arguments, key);
        ASSERT_THAT(refused.firstLine(), HasSubstr(complaint));
        EXPECT_EQ(refused.finish(0), 1);
    }
}

}  // namespace
}  // namespace marevane::test
