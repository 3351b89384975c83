#pragma once

#include <functional>

#include "monkey/Journal.h"
#include "monkey/Weather.h"
#include "support/server/LocalBackend.h"

namespace marevane::test {

/// The real server behind a bad network. Requests and answers come late, out of order, damaged, well signed
/// but senseless, or not at all.
class UnreliableBackend : public engine::HttpClient {
public:
    UnreliableBackend(Dice& dice, Weather& weather, Journal& journal)
        : dice_(dice), weather_(weather), journal_(journal) {}

    void send(engine::HttpRequest request, Callback callback) override;

    /// What the server's keeper might do: deactivate the player, or lose the database.
    void upset();

    /// Called just before the game is told that its login is deactivated.
    std::function<void()> onDeactivation;

private:
    engine::HttpResponse serve(const engine::HttpRequest& request);
    void damage(engine::HttpResponse& response);

    Dice& dice_;
    Weather& weather_;
    Journal& journal_;
    LocalBackend server_;
};

}  // namespace marevane::test
