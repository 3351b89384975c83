/*
 * Checks how `setUpBackend` fills in the settings and when it starts an embedded server. The first
 * test logs in over real HTTP on the loopback address; the second expects an empty result when a
 * backend is named or the database cannot be made.
 */
#include <thread>

#include <gmock/gmock.h>

#include "desktop/BackendSetup.h"
#include "engine/backends/curl/CurlHttpClient.h"
#include "framework/Settings.h"
#include "support/SyncingPhone.h"

namespace marevane::test {
namespace {

TEST(BackendSetup, TheEmbeddedServerKeepsItsPlayersButNotItsKey) {
    const TempDirectory data;
    std::string earlierKey;
    // Both rounds share one data directory. The second device gets 26, not 25 again, because the
    // first player is still in the database.
    for (const auto& [device, loginId] : {std::pair{"first", "25"}, {"second", "26"}}) {
        SyncingPhone phone({.http = engine::createCurlHttpClient()}, device);
        Settings& settings = Settings::getInstance();
        const auto embedded = desktop::setUpBackend(settings, data.path());
        EXPECT_THAT(settings.pictureHost, testing::StartsWith("http://127.0.0.1:"));
        // Compares this round's key with the one before it and keeps it for the next.
        EXPECT_NE(std::exchange(earlierKey, settings.signingKey), settings.signingKey);

        phone.client().loginRequest(false);
        ASSERT_TRUE(phone.runUntil([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return phone.client().isLoggedIn();
        }));
        EXPECT_EQ(phone.save().getUserLoginID(), loginId);
    }
}

TEST(BackendSetup, StartsNoServerBesideANamedOneOrWithoutADatabase) {
    const TempDirectory data;
    Settings shared;
    shared.backendAddress = "https://backend.test";
    shared.signingKey = "shared";
    EXPECT_FALSE(desktop::setUpBackend(shared, data.path()));
    EXPECT_EQ(shared.pictureHost, "https://backend.test");
    EXPECT_EQ(shared.signingKey, "shared");

    Settings offline;
    // The directory "missing/" does not exist, so no database can be created in it.
    EXPECT_FALSE(desktop::setUpBackend(offline, data.path() + "missing/"));
    EXPECT_EQ(offline.backendAddress, "");
}

}  // namespace
}  // namespace marevane::test
