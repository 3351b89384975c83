#pragma once

#include <memory>

#include <curl/curl.h>

#include "engine/net/HttpClient.h"

namespace engine {

/// One request, set up as a libcurl handle, and the answer that it collects.
class CurlTransfer {
public:
    CurlTransfer(HttpRequest request, HttpClient::Callback callback);
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    CURL* handle() const { return handle_.get(); }

    /// A transfer that broke off counts as no answer at all.
    void finish(CURLcode result);
    void deliver() const;

private:
    static std::size_t onHeader(char* data, std::size_t, std::size_t size, void* transfer);
    static std::size_t onBody(char* data, std::size_t, std::size_t size, void* transfer);
    void addHeader(const char* line);

    HttpResponse response_;
    HttpClient::Callback callback_;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace engine
