/*
 * Stores the messages that one player sends to others, and trims each recipient's messages right
 * after each insert. An inactive or unknown sender ends the request, while such a recipient costs
 * only that message.
 */
#include "server/Pushes.h"

#include "server/Accounts.h"
#include "server/Database.h"
#include "server/Fields.h"
#include "server/Refusal.h"

namespace marevane::server {
namespace {

constexpr std::size_t kMaxPushesPerRequest = 200;

bool isActive(Database& db, std::int64_t player) {
    const std::optional<Account> account = findAccount(db, player);
    return account && account->active;
}

}  // namespace

Json::Value answerPush(Database& db, const Fields& body, std::int64_t now) {
    const std::int64_t sender = parseLoginId(body.text("id_login"));
    if (!isActive(db, sender)) throw Refusal(ErrorCode::UnknownLogin, "'id_login' names no player");

    int stored = 0;
    for (const Json::Value& element : body.list("push", kMaxPushesPerRequest)) {
        const Fields push(element, "push");
        const std::int64_t recipient = parseLoginId(push.text("recipient"));
        const std::string text = push.text("text");
        if (!isActive(db, recipient)) continue;

        db.run("INSERT INTO pushes (recipient, sender, text, time) VALUES (?, ?, ?, ?)", recipient, sender,
               text, now);
        // In SQLite, LIMIT -1 means no limit, so every row after the newest kPushesKeptPerPlayer
        // goes: with 21 rows, the oldest one.
        db.run(
            "DELETE FROM pushes WHERE id IN "
            "(SELECT id FROM pushes WHERE recipient = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
            recipient, kPushesKeptPerPlayer);
        // Counts inserts, not survivors: 30 messages to one player count as 30, though 20 remain.
        ++stored;
    }

    Json::Value data;
    data["stored"] = stored;
    return data;
}

}  // namespace marevane::server
