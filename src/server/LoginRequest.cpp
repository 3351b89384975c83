/*
 * Turns the body of a login into a LoginRequest and ends the request with a Refusal where the
 * values do not hold up. readLoginRequest takes the device id first, because the credentials are
 * derived from it, and the progress document before the day score, which is found inside that
 * document. Nothing here touches the database, so a refused body leaves no trace there.
 */
#include "server/LoginRequest.h"

#include <limits>

#include "server/Crypto.h"
#include "server/Fields.h"
#include "server/Refusal.h"

namespace marevane::server {
namespace {

constexpr std::size_t kMaxDocumentSize = 512 * 1024;
constexpr std::size_t kMaxTransactions = 50'000;
constexpr std::size_t kMaxNameSize = 128;
constexpr std::size_t kMaxCodeSize = 16;

/// A name too long for the lists is cut between two UTF-8 characters: it must not lock its owner out.
std::string readName(const Fields& body, const char* member) {
    std::string name = body.text(member, kMaxDocumentSize);
    if (name.size() <= kMaxNameSize) return name;
    // name[end] is the first byte to be left out. While it is a continuation byte, the cut would
    // split a character, so it moves back to the lead byte. With a three-byte character at bytes
    // 127 to 129, end goes from 128 to 127, and 127 bytes stay.
    std::size_t end = kMaxNameSize;
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0U) == 0x80U) --end;
    return name.substr(0, end);
}

Credentials readCredentials(const Fields& body, const std::string& deviceId) {
    Credentials credentials{.deviceHash = deviceHash(deviceId),
                            .claimedId = parseLoginId(body.text("id_login"))};
    // Without a token, "id_fb" proves nothing and is ignored.
    const std::string claimedSocialId = body.text("id_fb");
    if (const std::string token = body.text("fb_access_token"); !token.empty()) {
        credentials.socialId = socialUserId(token);
        credentials.firstName = readName(body, "fb_first_name");
        // The token decides who the user is; the claimed id is only compared with it and never
        // stored.
        if (credentials.socialId != claimedSocialId) {
            throw Refusal(ErrorCode::BadSocialToken, "'fb_access_token' does not belong to 'id_fb'");
        }
    }
    return credentials;
}

Progress readProgress(const Fields& body) {
    return {.level = body.number("game_level"),
            .points = body.number("game_points"),
            .country = body.text("dev_country", kMaxCodeSize),
            .roverName = readName(body, "game_custom_field1"),
            .hasRover = body.text("game_custom_field2", kMaxCodeSize),
            .document = body.text("game_custom", kMaxDocumentSize)};
}

std::vector<CoinTransaction> readTransactions(const Fields& body) {
    std::vector<CoinTransaction> transactions;
    for (const Json::Value& element : body.list("game_coin_transactions", kMaxTransactions)) {
        const Fields fields(element, "game_coin_transactions");
        const std::int64_t number = fields.number("id_transaction");
        // 0 is the number of an adjustment and the mark of a device with nothing booked, so
        // settleCoins would skip it. One number out of range refuses the whole login.
        if (number < 1 || number > std::numeric_limits<int>::max()) {
            refuseMember("id_transaction", "is out of range");
        }
        transactions.push_back({number, fields.number("amount"), fields.text("id_provider_transaction"),
                                fields.number("timestamp")});
    }
    return transactions;
}

std::optional<DayScore> readDayScore(const Fields& body, const Json::Value& document) {
    const std::int64_t metres = body.number("day_score");
    const std::int64_t time = body.number("day_score_timestamp");
    const Json::Value& rover = document["top_rover_today"];
    // A missing score or rover only leaves the day score out; the rest of the login still counts.
    if (metres <= 0 || !rover.isObject()) return std::nullopt;
    // Everybody's "tournaments" reads this text back, and writing can merge keys that are not UTF-8.
    return DayScore{metres, time, compactJson(parseObject(compactJson(rover), "top_rover_today"))};
}

}  // namespace

LoginRequest readLoginRequest(const Fields& body) {
    LoginRequest login;
    login.deviceId = body.text("id_dev");
    if (login.deviceId.empty()) refuseMember("id_dev", "is needed");
    login.credentials = readCredentials(body, login.deviceId);
    login.platform = body.text("dev_platform", kMaxCodeSize);
    login.syncTime = body.text("game_sync_timestamp");
    login.progress = readProgress(body);
    login.coins = body.number("game_coins");
    login.transactions = readTransactions(body);
    // Parses the very text that readProgress has just put into the login, so it has to come after
    // it.
    login.dayScore = readDayScore(body, parseObject(login.progress.document, "game_custom"));

    // "reset" travels with "force" and asks for no more: a stored login always replaces everything.
    const Fields options = body.object("request");
    login.force = options.flag("force");
    // Without this member, friends stays empty and the answer has no such list, which differs from
    // a list without entries.
    if (options.has("friends")) login.friends = readPage(options.object("friends"));
    return login;
}

}  // namespace marevane::server
