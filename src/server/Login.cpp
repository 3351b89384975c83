#include "server/Login.h"

#include "server/LoginRequest.h"

namespace marevane::server {
namespace {

enum class Outcome {
    Stored,
    /// The game does not know yet that this is its account. What it sent may be another's progress, or none.
    OtherAccount,
    /// The stored progress is not what the game last saw: another device wrote, or an answer was lost.
    ExternalSync,
};

Outcome judge(const LoginRequest& login, const Session& session, const Account& account) {
    if (session.isNew) return Outcome::Stored;
    if (login.credentials.claimedId != account.id) return Outcome::OtherAccount;
    if (login.force || login.syncTime == std::to_string(account.syncTime)) return Outcome::Stored;
    return Outcome::ExternalSync;
}

Account accountOf(Database& db, const Session& session) {
    return findAccount(db, session.player).value_or(Account{});
}

Json::Value describeLogin(const Account& account) {
    Json::Value login;
    login["type"] = loginType(account.socialId);
    if (!account.socialId.empty()) {
        login["id_fb"] = account.socialId;
        login["fb_first_name"] = account.firstName;
    }
    return login;
}

Json::Value describe(Database& db, const LoginRequest& login, const Session& session, Outcome outcome) {
    const Account account = accountOf(db, session);
    const StoredProgress progress = loadProgress(db, account.id);
    const bool externalSync = outcome == Outcome::ExternalSync;

    Json::Value data;
    data["new_user"] = session.isNew;
    data["id_login"] = std::to_string(account.id);
    data["external_sync"] = externalSync;
    data["login"] = describeLogin(account);
    data["id_last_transaction"] = lastBookedTransaction(db, session.device);
    data["progress"]["timestamp"] = std::to_string(account.syncTime);
    data["progress"]["custom"] = progress.document;
    // The game adopts this balance before it forces its progress; another device's would cost it its coins.
    data["progress"]["coins"] = std::to_string(externalSync ? login.coins : account.coins);
    // An external sync names the device that wrote last, but only to itself.
    data["device"]["id_dev"] = externalSync && progress.device != session.device ? "" : login.deviceId;
    data["device"]["platform"] = login.platform;
    if (login.friends && !account.socialId.empty())
        data["friends"] = friendsOf(db, account.id, *login.friends);
    return data;
}

}  // namespace

Json::Value answerLogin(Database& db, const LoginRequest& login, std::int64_t now) {
    const Session session = signIn(db, login.credentials);
    const Outcome outcome = judge(login, session, accountOf(db, session));
    if (outcome == Outcome::Stored) {
        storeProgress(db, session, login.progress, now);
        settleCoins(db, session, login.coins, login.transactions, now);
        if (login.dayScore) storeDayScore(db, session.player, *login.dayScore);
    }
    return describe(db, login, session, outcome);
}

}  // namespace marevane::server
