#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "server/Accounts.h"

namespace marevane::server {

struct CoinTransaction {
    std::int64_t number = 0;  ///< From 1, in a sequence of the device's own.
    std::int64_t amount = 0;
    std::string storeId;  ///< Empty unless the coins were bought.
    std::int64_t time = 0;
};

/// Books each transaction that the device has not sent before, and makes `balance` the player's.
///
/// The game's balance already holds these transactions, and may hold others that it cannot number yet, or
/// have started over. So nothing is added to it: what the transactions leave unexplained is booked as an
/// adjustment.
void settleCoins(Database& db, const Session& session, std::int64_t balance,
                 std::vector<CoinTransaction> transactions, std::int64_t now);

/// 0 before the device's first one.
std::int64_t lastBookedTransaction(Database& db, std::int64_t device);

}  // namespace marevane::server
