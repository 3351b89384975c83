/*
 * Drives the menu by tapping its buttons and checks what reaches the audio settings, the phone's
 * messages and the screen. The tests that need Java services define them on the game before the
 * tap, so the tap meets the prepared answers. The login test puts a table of outcomes through the
 * same steps, which holds each way for a login to end to the same result: no spinner, live buttons
 * and a way into the garage.
 */
#include <gtest/gtest.h>

#include "engine/net/HttpClient.h"
#include "framework/Settings.h"
#include "framework/platform/JavaService.h"
#include "framework/platform/SocialKit.h"
#include "framework/services/AudioManager.h"
#include "support/GameDriver.h"

namespace marevane::test {
namespace {

using namespace engine;

TEST(Menu, TheSoundSwitchTurnsBothOffUnlessBothAre) {
    GameDriver game;
    auto& audio = AudioManager::getInstance();
    // Puts one of the two settings off before the tap. A switch that merely flipped each setting
    // would turn this one on again and fail the check that both are off.
    audio.setAudioEnabled(false);
    ASSERT_TRUE(game.tapButton("button_sound_on.png"));
    EXPECT_FALSE(audio.isAudioEnabled() || audio.isMusicEnabled());
    ASSERT_TRUE(game.tapButton("button_sound_off.png"));
    EXPECT_TRUE(audio.isAudioEnabled() && audio.isMusicEnabled());
}

TEST(Menu, LinksPreferAnInstalledApp) {
    GameDriver game;
    game.java->defineStatic(kSdkProxyService.instanceGetter(),
                            [](const JavaArguments&) { return JavaObject(std::make_shared<int>()); });
    // Only this one app counts as installed, so the first button must open the app link while the
    // second falls back to the web link.
    game.java->define(
        kSdkProxyService.method("checkInstalledApp", "(Ljava/lang/String;)Z"),
        [](const JavaArguments& app) { return app[0] == JavaValue(std::string("com.twitter.android")); });
    std::vector<std::string> opened;
    for (const char* button : {"button_tw.png", "button_like.png", "button_more.png"}) {
        ASSERT_TRUE(game.tapButton(button));
        // Reads the newest message, so each tap must have sent its own by now; otherwise the
        // previous link would be recorded twice.
        opened.push_back(game.phone->messages.back().params["url"].asString());
    }
    const auto& settings = Settings::getInstance();
    EXPECT_EQ(opened, (std::vector{settings.profileAppLink, settings.pageWebLink,
                                   settings.linkHost + "/product/moregames/?os=and&c=QVTKZD"}));
}

/// Takes requests and never answers.
struct SilentServer : HttpClient {
    // The callback is dropped, so a request stays unanswered until the game stops waiting for it.
    void send(HttpRequest, Callback) override {}
};

TEST(Menu, TheSocialLoginAlwaysGivesTheButtonsBack) {
    const struct {
        const char* what;
        // Empty means that the social network never reports back, false that the login was
        // cancelled, true that it succeeded.
        std::optional<bool> signsIn;
        bool hasDeviceId;
        bool serverIsSilent;
        // Time to run after the outcome is delivered. In the two cases where nobody answers only
        // the passing of time can end the wait, hence 61 instead of 0.2.
        float seconds;
    } cases[] = {
        {"cancelled", false, true, false, 0.2f},
        {"the backend is out of reach", true, true, false, 0.2f},
        {"the backend login is never sent", true, false, false, 0.2f},
        {"the backend never answers", true, true, true, 61},
        {"the social network never answers", std::nullopt, true, false, 61},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        GameOptions options = veteranGame();
        if (test.serverIsSilent) options.http = std::make_shared<SilentServer>();
        GameDriver game(options);
        if (!test.hasDeviceId) game.device->persistentId.clear();
        game.java->defineStatic(kSocialKitService.instanceGetter(),
                                [](const JavaArguments&) { return JavaObject(std::make_shared<int>()); });
        // Returns without reporting a result, which keeps the login pending until the test
        // delivers the outcome itself. That gap is where the spinner and the blocked buttons are
        // checked.
        game.java->define(kSocialKitService.method("login", "(Ljava/lang/String;)V"),
                          [](const JavaArguments&) { return JavaValue{}; });

        ASSERT_TRUE(game.tapButton("button_fb.png"));
        game.run(1);
        EXPECT_TRUE(findOnScreen("spinner_w.png"));
        EXPECT_TRUE(liveButtons().empty());

        if (test.signsIn) SocialKit::receiveLoginResult(*test.signsIn, "");
        game.run(test.seconds);
        EXPECT_FALSE(findOnScreen("spinner_w.png"));
        EXPECT_TRUE(findLiveButton("button_fb.png"));
        EXPECT_TRUE(game.enterGarage());
    }
}

}  // namespace
}  // namespace marevane::test
