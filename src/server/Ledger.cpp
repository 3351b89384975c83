/*
 * Reconciles a device's coin transactions with the balance the game reports: one ledger row for
 * each new transaction, then at most one adjustment. The device's last booked number tells new
 * from old.
 */
#include "server/Ledger.h"

#include <algorithm>

#include "server/Database.h"

namespace marevane::server {
namespace {

void book(Database& db, const Session& session, const CoinTransaction& entry) {
    db.run("INSERT INTO ledger VALUES (?, ?, ?, ?, ?, ?)", session.player, session.device, entry.number,
           entry.amount, entry.storeId, entry.time);
}

}  // namespace

void settleCoins(Database& db, const Session& session, std::int64_t balance,
                 std::vector<CoinTransaction> transactions, std::int64_t now) {
    std::int64_t explained = db.integer("SELECT coins FROM players WHERE id = ?", session.player);
    std::int64_t last = lastBookedTransaction(db, session.device);

    // Sorting lets one number do: after 4, the input 6, 4, 5, 5 books 5 and 6 once each. Unsorted,
    // 6 would make 5 look old.
    std::ranges::stable_sort(transactions, {}, &CoinTransaction::number);
    for (const CoinTransaction& transaction : transactions) {
        if (transaction.number <= last) continue;
        book(db, session, transaction);
        explained += transaction.amount;
        last = transaction.number;
    }
    // With 100 stored, 30 booked and a balance of 120, the adjustment is -10.
    if (explained != balance) book(db, session, {.amount = balance - explained, .time = now});

    db.run("UPDATE players SET coins = ? WHERE id = ?", balance, session.player);
    db.run("UPDATE devices SET last_transaction = ? WHERE id = ?", last, session.device);
}

std::int64_t lastBookedTransaction(Database& db, std::int64_t device) {
    return db.integer("SELECT last_transaction FROM devices WHERE id = ?", device);
}

}  // namespace marevane::server
