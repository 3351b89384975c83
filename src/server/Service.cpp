/*
 * Takes each HTTP request from its path to a finished response. A GET serves avatars, and a POST
 * under the API prefix is authenticated, parsed, answered and signed in post. The work on the
 * database goes through transact, which runs one piece at a time under a mutex and within a
 * transaction. Errors travel as exceptions up to post, which turns them into entries of the
 * envelope, so a failed request gets a signed answer too.
 */
#include "server/Service.h"

#include <algorithm>
#include <cctype>
#include <ctime>

#include <fmt/core.h>
#include <strings.h>

#include "server/Avatar.h"
#include "server/Crypto.h"
#include "server/Fields.h"
#include "server/HousePlayers.h"
#include "server/Login.h"
#include "server/LoginRequest.h"
#include "server/Pushes.h"
#include "server/Refusal.h"
#include "server/Schema.h"

namespace marevane::server {
namespace {

constexpr std::string_view kApiPrefix = "/1/";
constexpr int kGameId = 5;

// HTTP header names ignore case, hence strcasecmp. The first match counts, and a missing header
// reads like an empty one.
std::string headerOf(const Request& request, const char* name) {
    const auto found = std::ranges::find_if(
        request.headers, [name](const auto& header) { return strcasecmp(header.first.c_str(), name) == 0; });
    return found == request.headers.end() ? "" : found->second;
}

Response notFound() {
    return {404, {{"Content-Type", "text/plain"}}, "Not found\n"};
}

std::string avatarPath(int avatar) {
    return fmt::format("/avatars/{}.png", avatar);
}

/// Header values arrive with their escapes undone, so an echoed one could end its line and add others.
bool isPlainHost(std::string_view host) {
    // Colon and brackets admit ports and IPv6 addresses, such as "[::1]:8080". A line break, slash
    // or "@" is turned down.
    constexpr std::string_view kMarks = ".-_:[]";
    return !host.empty() && std::ranges::all_of(host, [&](unsigned char c) {
        return std::isalnum(c) || kMarks.find(static_cast<char>(c)) != std::string_view::npos;
    });
}

/// "/<social id>/picture/" redirects to one of the avatars.
Response getPicture(const Request& request) {
    const std::string_view path = request.path;
    for (int avatar = 0; avatar < kAvatarCount; ++avatar) {
        if (path == avatarPath(avatar)) return {200, {{"Content-Type", "image/png"}}, avatarPng(avatar)};
    }

    // In "/42/picture/" the second slash is at 3, so the rest is "/picture/" and the id is "42".
    // The search starts at 1 to pass over the leading slash.
    const std::size_t idEnd = path.find('/', 1);
    if (idEnd == std::string_view::npos || path.substr(idEnd) != "/picture/") return notFound();
    const std::string target = avatarPath(avatarOf(path.substr(1, idEnd - 1)));
    const char* scheme = headerOf(request, "X-Forwarded-Proto") == "https" ? "https" : "http";
    const std::string host = headerOf(request, "Host");
    if (!isPlainHost(host)) return notFound();
    return {302, {{"Location", fmt::format("{}://{}{}", scheme, host, target)}}, ""};
}

void addError(Json::Value& envelope, ErrorCode code, const char* message) {
    envelope["status"] = "ERROR";
    Json::Value& error = envelope["errors"].append(Json::objectValue);
    error["code"] = static_cast<int>(code);
    error["message"] = message;
}

// Runs while the constructor initializes its members, so an empty key means that no Service comes
// into being.
Service::Options completed(Service::Options options) {
    if (options.signingKey.empty()) throw std::runtime_error("the signing key is empty");
    if (!options.clock) options.clock = [] { return std::time(nullptr); };
    return options;
}

}  // namespace

Service::Service(Options options) : options_(completed(std::move(options))), db_(options_.database) {
    // Both steps share one transaction: if adding the house players fails, the version is not kept
    // either, and the next start tries both again. No lock is needed, as no other thread can know
    // the object yet.
    db_.transaction(Database::Access::Write, [this] {
        if (migrate(db_)) addHousePlayers(db_, options_.clock());
    });
}

Response Service::handle(const Request& request) {
    const std::string_view path = request.path;
    // "/1/login" reaches post as "login".
    if (request.method == "POST" && path.starts_with(kApiPrefix))
        return post(path.substr(kApiPrefix.size()), request);
    return request.method == "GET" ? getPicture(request) : notFound();
}

// Unlike in post, a Refusal from a malformed id goes on to the caller.
bool Service::deactivate(std::string_view loginId) {
    return transact(Database::Access::Write, [&] { return deactivateAccount(db_, parseLoginId(loginId)); })
        .asBool();
}

Response Service::post(std::string_view name, const Request& request) {
    // Read once, so that the envelope, the stored times and the signed header agree.
    const std::int64_t now = options_.clock();
    Json::Value envelope;
    envelope["status"] = "OK";
    envelope["errors"] = Json::arrayValue;
    envelope["timestamp"] = now;
    envelope["data"] = Json::nullValue;
    try {
        // The signature is checked before the body is parsed. When either call throws, "data"
        // keeps its null.
        authenticate(request);
        envelope["data"] = answer(name, parseObject(request.body, "body"), now);
    } catch (const Refusal& refusal) {
        addError(envelope, refusal.code(), refusal.what());
    } catch (const std::exception& failure) {
        // The details stay in the server's log; the client gets a fixed text.
        fmt::print(stderr, "marevane-server: {}\n", failure.what());
        addError(envelope, ErrorCode::Internal, "internal error");
    }

    const std::string timestamp = std::to_string(now);
    // The signature covers these exact bytes, so the body must not be written anew or altered
    // after this.
    Response response{.body = compactJson(envelope)};
    response.headers = {{"timestamp", timestamp},
                        {"authToken", signature(options_.signingKey, timestamp, response.body)},
                        {"Content-Type", "application/json; charset=utf-8"}};
    return response;
}

void Service::authenticate(const Request& request) const {
    // Comes first, so that no signature is computed over an oversized body.
    if (request.body.size() > kMaxBodySize) throw Refusal(ErrorCode::TooLarge, "the body is too large");
    const std::string timestamp = headerOf(request, "timestamp");
    if (timestamp.empty() ||
        !isSignatureValid(options_.signingKey, timestamp, request.body, headerOf(request, "authToken"))) {
        throw Refusal(ErrorCode::BadSignature, "the signature is missing or wrong");
    }
}

Json::Value Service::answer(std::string_view name, const Json::Value& body, std::int64_t now) {
    using enum Database::Access;
    const Fields fields(body, "body");
    if (fields.number("id_game") != kGameId) refuseMember("id_game", "is not this game's");

    if (name == "login") {
        // Reading the login, with its check of the social token, happens before transact takes the
        // lock, so other requests need not wait for it.
        const LoginRequest login = readLoginRequest(fields);
        return transact(Write, [&] { return answerLogin(db_, login, now); });
    }
    if (name == "users") return transact(Read, [&] { return answerUsers(db_, fields); });
    if (name == "leaderboard") return transact(Read, [&] { return answerLeaderboard(db_, fields); });
    if (name == "tournaments") return transact(Read, [&] { return answerTournaments(db_, now); });
    if (name == "push") return transact(Write, [&] { return answerPush(db_, fields, now); });
    throw Refusal(ErrorCode::UnknownRequest, "no such request");
}

Json::Value Service::transact(Database::Access access, const std::function<Json::Value()>& work) {
    const std::lock_guard lock(mutex_);
    Json::Value result;
    // The result is handed out only after the transaction has ended; if the work throws, the
    // exception leaves here and the lock is released.
    db_.transaction(access, [&] { result = work(); });
    return result;
}

}  // namespace marevane::server
