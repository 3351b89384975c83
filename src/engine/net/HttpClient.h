#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    std::vector<std::string> headers;  ///< Whole lines without their ending, sent in this order.
    std::string body;
    std::string tag;  ///< The caller's own; it comes back with the response.
};

struct HttpResponse {
    HttpRequest request;
    int status = 0;       ///< 0 when no answer came.
    std::string headers;  ///< The raw header block of the final answer, status line included.
    std::string body;
};

/// Only http and https. Redirects are left to the caller.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    virtual ~HttpClient() = default;

    /// Starts the transfer at once. The callback runs once, on the engine thread and never inside this
    /// call, unless the client ends first.
    virtual void send(HttpRequest request, Callback callback) = 0;
};

/// Every request fails.
class OfflineHttpClient final : public HttpClient {
public:
    void send(HttpRequest request, Callback callback) override;
};

}  // namespace engine
