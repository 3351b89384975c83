/*
 * Answers a request with status 0 and no body, through the scheduler rather than from inside
 * `send`.
 */
#include "engine/net/HttpClient.h"

#include "engine/app/Director.h"

namespace engine {

void OfflineHttpClient::send(HttpRequest request, Callback callback) {
    Director::getInstance().scheduler().performOnEngineThread(
        [response = HttpResponse{std::move(request)}, callback = std::move(callback)] {
            callback(response);
        });
}

}  // namespace engine
