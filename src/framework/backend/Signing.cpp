/*
 * Signs outgoing requests and checks the signature on responses, both with the same digest over
 * body, key and timestamp. The timestamp and the digest travel as two headers, so the receiver can
 * repeat the calculation. Request and response differ only in who fills in those headers.
 */
#include <sstream>

#include "engine/net/HttpClient.h"
#include "framework/data/SaveHelper.h"
#include "framework/services/Utils.h"

using namespace engine;

namespace marevane {

HttpRequest Utils::newAuthenticatedPostRequest(const std::string& url, const std::string& key,
                                               const std::string& body) {
    std::vector<std::string> headers = getAuthentionHeadersForBodyWithKey(key, body);
    headers.emplace_back("Content-Type: application/json; charset=utf-8");
    // The body is plain all the same: this is the protocol, and servers expect it.
    headers.emplace_back("Content-Encoding: gzip");
    return {.method = HttpRequest::Method::Post, .url = url, .headers = std::move(headers), .body = body};
}

std::vector<std::string> Utils::getAuthentionHeadersForBodyWithKey(const std::string& key,
                                                                   const std::string& body) {
    // Read once and kept as text, because the header and the digest must hold the same characters.
    const std::string timestamp = std::to_string(getWholeTimeStamp());
    return {"timestamp: " + timestamp, "authToken: " + getHMACForKeyTimestampBody(key, timestamp, body)};
}

std::string Utils::getHMACForKeyTimestampBody(const std::string& key, const std::string& timestamp,
                                              const std::string& body) {
    // The order of the three parts is part of the protocol: body, key, timestamp. Lower case here
    // and on the received token makes the comparison ignore the case of the hex digits.
    return toLower(SaveHelper::getSHA1(body + key + timestamp));
}

bool Utils::isResponseAuthentic(const std::string& key, const HttpResponse& response) {
    // The digest stops at a zero byte, ahead of the key, so anybody could sign a body that has one.
    if (response.body.find('\0') != std::string::npos) return false;

    const auto headers = getParsedHeader(response.headers);
    const auto timestamp = headers.find("timestamp");
    const auto token = headers.find("authToken");
    // A response that lacks either header is refused. Header names are looked up exactly as
    // spelled here, case included.
    return timestamp != headers.end() && token != headers.end() &&
           toLower(token->second) == getHMACForKeyTimestampBody(key, timestamp->second, response.body);
}

std::map<std::string, std::string> Utils::getParsedHeader(const std::string& block) {
    std::map<std::string, std::string> headers;
    std::istringstream lines(block);
    // getline strips only the line feed, so the blank line that closes the headers arrives as a
    // lone carriage return and ends the loop.
    for (std::string line; std::getline(lines, line) && line != "\r";) {
        // Only the first colon splits, so "Date: Mon 10:20:30" keeps its later colons in the
        // value. Lines without one, such as the status line, are skipped.
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::string name = line.substr(0, colon);
        std::string value = line.substr(colon + 1);
        // emplace keeps the first value when a name occurs twice.
        headers.emplace(trim_inplace(name), trim_inplace(value));
    }
    return headers;
}

}  // namespace marevane
