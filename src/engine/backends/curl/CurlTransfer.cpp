/*
 * Sets up one libcurl easy handle for a request, collects headers and body through static
 * callbacks, and passes the result to the request's callback. The handle holds raw pointers to
 * this object, its header list and the request body, so all of them must stay in place until the
 * transfer is over. finish settles the response, and deliver comes after it.
 */
#include "engine/backends/curl/CurlTransfer.h"

#include <string_view>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr long kConnectSeconds = 10;
constexpr long kTransferSeconds = 30;
constexpr std::size_t kMaxHeaderSize = 64 * 1024;
constexpr std::size_t kMaxBodySize = 16 * 1024 * 1024;

// Takes the host from libcurl's URL parser, so a port or a user name does not disturb the
// comparison. The digits-and-dots test keeps out a domain name that merely begins with 127. and
// goes on with letters. A URL that does not parse counts as not loopback.
bool isLoopback(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* part = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_HOST, &part, 0) != CURLUE_OK) {
        return false;
    }
    const std::string host = part;
    curl_free(part);
    const bool isAddress = host.find_first_not_of("0123456789.") == std::string::npos;
    return host == "localhost" || host == "[::1]" || (isAddress && host.starts_with("127."));
}

/// What a libcurl callback returns: anything but the size ends the transfer.
std::size_t appendWithin(std::string& text, std::string_view more, std::size_t limit) {
    // The text stays as it was when the addition does not fit. With 16,777,000 bytes of body held,
    // 300 more would pass the limit of 16,777,216, so 0 is returned and libcurl breaks off the
    // transfer.
    if (text.size() + more.size() > limit) return 0;
    text += more;
    return more.size();
}

}  // namespace

CurlTransfer::CurlTransfer(HttpRequest request, HttpClient::Callback callback)
    : response_{.request = std::move(request)}, callback_(std::move(callback)) {
    // The parameter has been moved from, so the settings must read the request that now lives in
    // the response.
    const HttpRequest& sent = response_.request;
    const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(handle(), option, value); };

    set(CURLOPT_URL, sent.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    // HTTP/2 would hand over header names in lower case.
    set(CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_1});
    if (isLoopback(sent.url)) set(CURLOPT_PROXY, "");
    set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    set(CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    set(CURLOPT_TIMEOUT, kTransferSeconds);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L);  // do not wait for a name look-up when quitting

    for (const std::string& line : sent.headers) addHeader(line.c_str());
    // For libcurl, a name with nothing after the colon removes a header that it would otherwise
    // add itself.
    addHeader("Expect:");  // spares large bodies a round trip
    set(CURLOPT_HTTPHEADER, headers_.get());
    // libcurl keeps the body's address and makes no copy, and the explicit size lets the body
    // contain zero bytes.
    if (sent.method == HttpRequest::Method::Post) {
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(sent.body.size()));
        set(CURLOPT_POSTFIELDS, sent.body.data());
    }

    set(CURLOPT_HEADERFUNCTION, &onHeader);
    set(CURLOPT_HEADERDATA, this);
    set(CURLOPT_WRITEFUNCTION, &onBody);
    set(CURLOPT_WRITEDATA, this);
}

void CurlTransfer::finish(CURLcode result) {
    if (result != CURLE_OK) {
        logInfo("HTTP request \"{}\" failed: {}", response_.request.tag, curl_easy_strerror(result));
        response_.headers.clear();
        response_.body.clear();
        return;
    }
    // An HTTP error such as 404 also arrives here as CURLE_OK, and keeps its headers and body.
    long status = 0;
    curl_easy_getinfo(handle(), CURLINFO_RESPONSE_CODE, &status);
    response_.status = static_cast<int>(status);
}

void CurlTransfer::deliver() const {
    if (callback_) callback_(response_);
}

std::size_t CurlTransfer::onHeader(char* data, std::size_t, std::size_t size, void* transfer) {
    std::string& headers = static_cast<CurlTransfer*>(transfer)->response_.headers;
    const std::string_view line(data, size);
    if (line.starts_with("HTTP/")) headers.clear();  // what came before was an interim answer
    return appendWithin(headers, line, kMaxHeaderSize);
}

std::size_t CurlTransfer::onBody(char* data, std::size_t, std::size_t size, void* transfer) {
    return appendWithin(static_cast<CurlTransfer*>(transfer)->response_.body, {data, size}, kMaxBodySize);
}

void CurlTransfer::addHeader(const char* line) {
    // The head of the list stays the same once there is one.
    curl_slist* head = curl_slist_append(headers_.get(), line);
    // Resetting to the same head on a later call would free the list that is still in use.
    if (!headers_) headers_.reset(head);
}

}  // namespace engine
