/*
 * Answers the ranking requests with one SELECT whose tail varies. selectEntries fixes the columns
 * and the restriction to active players, orderBy supplies the ranking, and readEntries turns the
 * rows into JSON. Where a request asks for progress documents, Detail adds them afterwards and
 * lowers the number of entries allowed. Scores, ids and limits are bound as parameters; the order
 * and direction a client names become enums before they shape a statement.
 */
#include "server/Rankings.h"

#include <algorithm>
#include <string>

#include <fmt/core.h>

#include "server/Accounts.h"
#include "server/Database.h"
#include "server/Fields.h"

namespace marevane::server {
namespace {

constexpr int kDefaultCount = 20;
constexpr int kMaxCount = 200;
// Lower than kMaxCount because Detail loads a document of its own for each entry, with a separate
// call.
constexpr int kMaxCountWithProgress = 20;
constexpr int kMaxOffset = 10'000;

enum class Score { Level, Points };
enum class Direction { BestFirst, WorstFirst };

const char* columnOf(Score score) {
    return score == Score::Level ? "level" : "points";
}

/// Only constants of this file ever go into a statement's text.
std::string selectEntries(const std::string& rest) {
    // readEntries picks these columns by position, so a change of their order must be made in both
    // places. The text ends inside the WHERE clause: the tail starts with AND for a further
    // condition, or with ORDER BY.
    return "SELECT id, social_id, first_name, country, rover_name, has_rover, level, points "
           "FROM players WHERE active " +
           rest;
}

// The two directions are exact mirror images, ties included: the id turns round with the score.
// playersAround relies on this when it reads one side backwards.
std::string orderBy(Score score, Direction direction) {
    return direction == Direction::BestFirst ? fmt::format("ORDER BY {} DESC, id ASC", columnOf(score))
                                             : fmt::format("ORDER BY {} ASC, id DESC", columnOf(score));
}

Json::Value readEntries(Rows rows) {
    using Key = Json::StaticString;
    // Starts as an array, so that no rows give an empty list and not null.
    Json::Value entries(Json::arrayValue);
    while (rows.next()) {
        Json::Value& entry = entries.append(Json::objectValue);
        const std::string socialId = rows.text(1);
        entry[Key("id")] = rows.text(0);
        entry[Key("type")] = loginType(socialId);
        entry[Key("id_fb")] = socialId;
        entry[Key("fb_first_name")] = rows.text(2);
        entry[Key("country")] = rows.text(3);
        entry[Key("custom_field1")] = rows.text(4);
        entry[Key("custom_field2")] = rows.text(5);
        entry[Key("level")] = rows.text(6);
        entry[Key("points")] = rows.text(7);
    }
    return entries;
}

/// What a request's "request" member asks to have in each entry.
class Detail {
public:
    explicit Detail(const Fields& body) : withProgress_(body.object("request").flag("custom")) {}

    int maxCount() const { return withProgress_ ? kMaxCountWithProgress : kMaxCount; }

    Json::Value complete(Database& db, Json::Value entries) const {
        if (!withProgress_) return entries;
        // Parses back the id that readEntries wrote as text, so the entries must still carry it.
        for (Json::Value& entry : entries)
            entry["custom"] = loadProgress(db, parseLoginId(entry["id"].asString())).document;
        return entries;
    }

private:
    bool withProgress_;
};

/// Half above the score and half at or below it, as far as either side has players.
Json::Value playersAround(Database& db, Score score, std::int64_t value, int count) {
    // Each side is read outwards from the score, so its limit keeps the nearest players.
    const auto side = [&](const char* comparison, Direction direction, int limit) {
        const std::string rest =
            fmt::format("AND {} {} ? {} LIMIT ?", columnOf(score), comparison, orderBy(score, direction));
        return readEntries(db.query(selectEntries(rest), value, limit));
    };
    const auto missing = [count](const Json::Value& other) { return count - static_cast<int>(other.size()); };

    // The sides fill up for each other. With a count of 20, many players above and 4 at or below,
    // the first reads give 10 and 4; the upper side is then read again with a limit of 16. If the
    // upper side is the short one, the lower limit already makes up for it.
    Json::Value above = side(">", Direction::WorstFirst, count / 2);
    Json::Value below = side("<=", Direction::BestFirst, missing(above));
    if (static_cast<int>(below.size()) < missing(above))
        above = side(">", Direction::WorstFirst, missing(below));

    Json::Value entries(Json::arrayValue);
    // The upper side came worst first, so walking it backwards puts the whole list best first.
    for (Json::ArrayIndex i = above.size(); i-- > 0;) entries.append(std::move(above[i]));
    for (Json::Value& entry : below) entries.append(std::move(entry));
    return entries;
}

Json::Value playersById(Database& db, const Json::Value& ids) {
    Json::Value entries(Json::arrayValue);
    for (const Json::Value& id : ids) {
        if (!id.isString()) refuseMember("login_ids", "must hold texts");
        Json::Value found = readEntries(db.query(selectEntries("AND id = ?"), parseLoginId(id.asString())));
        // The answer keeps the order of the request. An id that names no active player is passed
        // over, and one asked for twice appears twice.
        if (!found.empty()) entries.append(std::move(found[0]));
    }
    return entries;
}

Score readOrder(const Fields& body) {
    const std::string order = body.text("order");
    if (order != "level" && order != "points") refuseMember("order", "must be 'level' or 'points'");
    return order == "level" ? Score::Level : Score::Points;
}

Direction readSort(const Fields& body) {
    const std::string sort = body.has("sort") ? body.text("sort") : "DESC";
    if (sort != "DESC" && sort != "ASC") refuseMember("sort", "must be 'DESC' or 'ASC'");
    return sort == "DESC" ? Direction::BestFirst : Direction::WorstFirst;
}

}  // namespace

Page readPage(const Fields& fields) {
    return {fields.count("size", kDefaultCount, kMaxCount), fields.count("offset", 0, kMaxOffset)};
}

Json::Value answerUsers(Database& db, const Fields& body) {
    const Detail detail(body);
    Json::Value data;
    if (body.has("id_users")) {
        const Json::Value& ids = body.object("id_users").list("login_ids", detail.maxCount());
        data["users"]["login_ids"] = detail.complete(db, playersById(db, ids));
        return data;
    }

    // When a request has both scores, "level" wins. columnOf gives the request's member as well as
    // the column, so the two names have to stay the same.
    const Score score = body.has("level") ? Score::Level : Score::Points;
    if (!body.has(columnOf(score))) refuseMember("level", "or 'points' or 'id_users' is needed");
    const int count = body.count("count", kDefaultCount, detail.maxCount());
    data["match"] = detail.complete(db, playersAround(db, score, body.number(columnOf(score)), count));
    return data;
}

Json::Value answerLeaderboard(Database& db, const Fields& body) {
    const Detail detail(body);
    const Page page = readPage(body);
    // An offset without a complete order could repeat or skip players between pages; the id at the
    // end of orderBy settles ties.
    const std::string sql = selectEntries(orderBy(readOrder(body), readSort(body)) + " LIMIT ? OFFSET ?");
    return detail.complete(db,
                           readEntries(db.query(sql, std::min(page.size, detail.maxCount()), page.offset)));
}

Json::Value friendsOf(Database& db, std::int64_t player, Page page) {
    // Repeats the condition and order of the index friends_by_points, which lets SQLite read the
    // friends already sorted.
    const std::string sql = selectEntries("AND social_id IS NOT NULL AND id != ? " +
                                          orderBy(Score::Points, Direction::BestFirst) + " LIMIT ? OFFSET ?");
    return readEntries(db.query(sql, player, page.size, page.offset));
}

}  // namespace marevane::server
