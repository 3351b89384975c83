#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/Accounts.h"
#include "server/Ledger.h"
#include "server/Rankings.h"
#include "server/Tournament.h"

namespace marevane::server {

/// All that the server takes from a login. E-mail, birthday, push token and the like stay behind.
struct LoginRequest {
    Credentials credentials;
    std::string deviceId;  ///< Only to be echoed.
    std::string platform;
    bool force = false;
    std::string syncTime;
    Progress progress;
    std::int64_t coins = 0;
    std::vector<CoinTransaction> transactions;
    std::optional<DayScore> dayScore;
    std::optional<Page> friends;
};

/// Throws a `Refusal` at a malformed body, and at a social token that is not the named user's.
LoginRequest readLoginRequest(const Fields& body);

}  // namespace marevane::server
