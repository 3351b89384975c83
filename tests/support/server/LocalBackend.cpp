/*
 * Serves the game's HTTP requests by calling the server's code directly, in the same process. send
 * logs a request, asks `fate` what becomes of it, and hands the result to the callback some frames
 * later through the director's scheduler. answer does the translation between the engine's and the
 * server's forms of a request. The service reads its time from `now_`, which answer sets from the
 * director's clock before each request is handled.
 */
#include "support/server/LocalBackend.h"

#include <fmt/core.h>

#include "engine/app/Director.h"
#include "engine/core/Clock.h"
#include "framework/Settings.h"
#include "support/server/Requests.h"

using namespace engine;

namespace marevane::test {
namespace {

// Posts the work again with a count one lower until one is left. With 2, the first post runs a
// wrapper and that posts the work itself; 1 or less posts it directly.
void afterFrames(int frames, std::function<void()> work) {
    if (frames > 1) work = [frames, work] { afterFrames(frames - 1, work); };
    Director::getInstance().scheduler().performOnEngineThread(std::move(work));
}

server::Request toServer(const HttpRequest& request, const std::string& address) {
    // The URL must begin with the address, which answer has checked. A target of "/login?x=1" then
    // gives the path "/login", and the host is what follows the last slash of the address.
    const std::string target = request.url.substr(address.size());
    server::Request result{.method = request.method == HttpRequest::Method::Post ? "POST" : "GET",
                           .path = target.substr(0, target.find('?')),
                           .headers = {{"Host", address.substr(address.rfind('/') + 1)}},
                           .body = request.body};
    for (const std::string& line : request.headers) {
        // A header must have the form "Name: value"; the 2 skips the colon and the space.
        const std::size_t colon = line.find(": ");
        result.headers.emplace_back(line.substr(0, colon), line.substr(colon + 2));
    }
    return result;
}

}  // namespace

LocalBackend::LocalBackend(std::string database)
    : database_(std::move(database)), now_(static_cast<std::int64_t>(ManualClock::kDefaultStart)) {
    restart();
}

void LocalBackend::configureGame() {
    Settings& settings = Settings::getInstance();
    settings.backendAddress = settings.pictureHost = kAddress;
    settings.signingKey = kSigningKey;
}

void LocalBackend::send(HttpRequest request, Callback callback) {
    // Logged before `fate` is asked, so that it can already count this request among those sent.
    requests.push_back(request);
    const Fate outcome = fate ? fate(request) : Fate::Answered;
    // Holds nothing but the request, and is what the game gets for either kind of loss. With
    // AnswerLost the server has still done the work, so its data may have changed.
    HttpResponse response{.request = request};
    if (outcome != Fate::RequestLost) {
        HttpResponse served = answer(std::move(request));
        if (outcome == Fate::Answered) response = std::move(served);
    }
    afterFrames(latency, [response = std::move(response), callback = std::move(callback)] {
        if (callback) callback(response);
    });
}

HttpResponse LocalBackend::answer(HttpRequest request) {
    // A request to another host gets a response with only the request filled in and does not reach
    // the server.
    if (!request.url.starts_with(kAddress)) return {.request = std::move(request)};

    now_ = static_cast<std::int64_t>(Director::getInstance().clock().now());
    server::Response served = service_->handle(toServer(request, kAddress));
    std::string headers = fmt::format("HTTP/1.1 {} \r\n", served.status);
    for (const auto& [name, value] : served.headers) headers += fmt::format("{}: {}\r\n", name, value);
    return {std::move(request), served.status, headers + "\r\n", std::move(served.body)};
}

void LocalBackend::restart() {
    // The old service is destroyed before the new one is made, so the two never have the database
    // open together.
    service_.reset();
    service_ = std::make_unique<server::Service>(
        server::Service::Options{database_, kSigningKey, [this] { return now_; }});
}

}  // namespace marevane::test
