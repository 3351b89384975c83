/*
 * Goes through a table of dialogs and, for each, opens it, lets it settle, compares its name,
 * calls the stop and closes it. The dialogs are opened through the calls that the game itself
 * uses, save for the first, which comes from pressing Back. Each must be closed before the next is
 * opened, so the first that fails to open or to close ends the tour with false.
 */
#include "support/StandInTour.h"

#include "framework/platform/FacebookManager.h"
#include "framework/platform/KorvaFWHelper.h"
#include "framework/platform/NativeAlert.h"
#include "support/FakeDesktop.h"

namespace marevane::test {

using namespace engine;
using Sdk = KorvaFWHelper;

namespace {

/// The dialogs open in a seventh of a second; a video's rover needs a moment to leave the edge.
constexpr float kSettling = 1;

// The stop gets `screen`, while `dialog` is the name that openDialog must report. They can differ:
// the share entry stops as "share" but expects the dialog "notice". `closer` is the button tapped
// to end it.
struct Stop {
    const char* screen;
    const char* dialog;
    std::function<void()> open;
    const char* closer;
};

}  // namespace

bool tourStandIns(GameDriver& game, const TourStop& stop) {
    const Stop stops[] = {
        {"quit", "quit", [&game] { game.pressBack(); }, "cancel"},
        {"alert", "alert",
         [] {
             NativeAlert::showWithCallback("Delete this rover?", "It cannot be brought back.", "Keep it",
                                           "Delete", "Later", 0, nullptr);
         },
         "cancel"},
        {"notice", "notice", [] { Sdk::displayAlert("No more videos for today", "Come back tomorrow"); },
         "ok"},
        {"purchase", "purchase", [] { Sdk::buyProduct("pallamor.marevane.pack03", nullptr, nullptr); },
         "cancel"},
        {"video", "video", [] { Sdk::showIncentVideo(); }, "cancel"},
        {"interstitial", "interstitial", [] { Sdk::displayInterstitial(); }, "ok"},
        {"share", "notice",
         [] { Sdk::shareScreen("I drove 1234 m on the moon. Can you beat it?", "Marevane"); }, "ok"},
        {"sign-in", "signIn", [] { FacebookManager::getInstance().login(); }, "cancel"},
    };
    for (const Stop& each : stops) {
        each.open();
        game.run(kSettling);
        if (openDialog() != each.dialog) return false;
        stop(each.screen);
        // Checked right after the tap, so that a dialog left open cannot be taken for the next
        // one.
        if (!tapDialogButton(game, each.closer) || !openDialog().empty()) return false;
    }
    return true;
}

}  // namespace marevane::test
