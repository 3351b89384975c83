/*
 * Carries each request to the server and its answer back as two separately delayed pieces of work,
 * so answers can overtake one another. Faults are rolled on the way: a request may vanish without
 * a callback, fail in serve(), or come back damaged or garbled. The ledger's hook runs before the
 * game's callback.
 */
#include "monkey/UnreliableBackend.h"

#include "framework/data/GameSaveData.h"
#include "framework/data/Json.h"
#include "framework/services/Utils.h"
#include "monkey/Garble.h"
#include "support/server/Requests.h"

namespace marevane::test {

using namespace engine;

namespace {

// A deactivation counts only with status 200, code 107 in the first error and a valid signature,
// so one that was damaged on its way does not set off the hook.
bool deactivates(const HttpResponse& response) {
    constexpr int kLoginDeactivated = 107;
    if (response.status != 200 || response.body.find("\"errors\"") == std::string::npos) return false;
    const Json::Value envelope = json::parse(response.body);
    return json::member(json::element(json::member(envelope, "errors"), 0), "code") == kLoginDeactivated &&
           Utils::isResponseAuthentic(kSigningKey, response);
}

void sign(HttpResponse& response) {
    response.headers = "HTTP/1.1 200 OK\r\n";
    for (const std::string& line : Utils::getAuthentionHeadersForBodyWithKey(kSigningKey, response.body)) {
        response.headers += line + "\r\n";
    }
}

}  // namespace

void UnreliableBackend::send(HttpRequest request, Callback callback) {
    journal_.mix(request.body);
    if (weather_.fails(0.02f)) return journal_.note("backend never answers {}", request.tag);

    weather_.after(weather_.delay(), [this, request = std::move(request), callback = std::move(callback)] {
        const HttpResponse response = serve(request);
        weather_.after(weather_.delay(), [this, response, callback] {
            journal_.note("backend answers {} with {}", response.request.tag, response.status);
            // The hook must be set by now, since calling an empty std::function throws.
            if (deactivates(response)) onDeactivation();
            if (callback) callback(response);
        });
    });
}

// The first roll loses the request before the server sees it, the second loses the answer after
// the server has acted. The caller gets the same blank response for both.
HttpResponse UnreliableBackend::serve(const HttpRequest& request) {
    if (weather_.fails(0.2f)) return {.request = request};
    HttpResponse response = server_.answer(request);
    if (weather_.fails(0.2f)) return {.request = request};

    if (weather_.fails(0.3f)) {
        damage(response);
    } else if (request.method == HttpRequest::Method::Post && weather_.fails()) {
        journal_.note("backend garbles {}", request.tag);
        response.body = garbleJson(response.body, dice_);
        // Signing again after garbling lets the senseless body pass the signature check, unlike
        // the answers from damage().
        sign(response);
    }
    return response;
}

void UnreliableBackend::damage(HttpResponse& response) {
    switch (dice_.whole(0, 2)) {
        case 0:
            response.status = dice_.pick({204, 302, 404, 500});
            break;
        case 1:
            // A length of 0 empties the body, and the full length leaves it whole.
            response.body.resize(dice_.whole(0, static_cast<int>(response.body.size())));
            break;
        default:
            response.headers = awkwardText(dice_);
    }
}

void UnreliableBackend::upset() {
    if (dice_.chance(0.5f)) {
        journal_.note("backend deactivates the player");
        server_.service().deactivate(GameSaveData::getInstance().getUserLoginID());
    } else {
        journal_.note("backend loses its database");
        server_.restart();
    }
}

}  // namespace marevane::test
