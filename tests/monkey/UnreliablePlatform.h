#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "engine/java/JavaMethodTable.h"
#include "monkey/Journal.h"
#include "monkey/Weather.h"

namespace marevane::test {

/// A phone's store, videos, dialogs and social network, answering late, twice, wrongly or never. Its dialogs
/// do not keep touches from the game. It outlives the game, as the real ones do.
class UnreliablePlatform {
public:
    UnreliablePlatform(Dice& dice, Weather& weather, Journal& journal)
        : dice_(dice), weather_(weather), journal_(journal) {}

    /// Before each launch.
    void install(engine::JavaMethodTable& java);

    bool hasOpenAlert() const { return !openAlerts_.empty(); }
    /// Closes one of the open alerts, with "Yes" or "End game" when `agree`.
    void answerAlert(bool agree);
    /// Says something that nobody asked for.
    void blurt();

private:
    void installSocialKit(engine::JavaMethodTable& java);
    void logIn();
    void hear(const std::string& name, const engine::Value& params);
    void sell(const std::string& productId);
    void playVideo();
    /// Takes `seconds` and then some.
    void reply(const std::string& name, const engine::Value& params = {}, float seconds = 0);
    void replyWithAnyShape(const std::string& name, const engine::Value& params);

    Dice& dice_;
    Weather& weather_;
    Journal& journal_;
    std::vector<std::string> openAlerts_;
    int alertsShown_ = 0;
    std::map<std::string, engine::Value> unfinishedPurchases_;  ///< By transaction id.
    int purchases_ = 0;
    std::string socialUser_;  ///< Also the access token; empty while signed out.
};

}  // namespace marevane::test
