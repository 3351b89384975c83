/*
 * Turns the game's requests to the phone into desktop dialogs, browser calls and clipboard copies.
 * Each message name maps to a small handler, and the handlers that need the desktop hold a shared
 * pointer to it, so it lives as long as they do. The store and the adverts bring tables of their
 * own, which are merged into one before the channel is defined over it. Alerts and the social kit
 * are defined on the same Java table beside the channel.
 */
#include "desktop/services/PhoneServices.h"

#include "desktop/services/Adverts.h"
#include "desktop/services/Alerts.h"
#include "desktop/services/Dialog.h"
#include "desktop/services/LocalSocialKit.h"
#include "desktop/services/Pictures.h"
#include "desktop/services/Store.h"
#include "framework/services/Screenshot.h"
#include "framework/services/WebAddress.h"

namespace marevane::desktop {

using namespace engine;

namespace {

// The button's callback runs after this function has returned, so it holds its own share of the
// system. "Stay" has no callback.
void askToQuit(const std::shared_ptr<DesktopSystem>& system) {
    Dialog::show({.name = "quit",
                  .title = "Quit Marevane?",
                  .message = "Your rovers will wait for you.",
                  .buttons = {{"cancel", "Stay"}, {"ok", "Quit", [system] { system->quit(); }}}});
}

void share(DesktopSystem& system, const std::string& message) {
    const std::string text =
        system.copyToClipboard(message)
            ? "Your screenshot is in this file.\nA message to go with it is on the clipboard."
            : "Your screenshot is in this file.\n" + message;
    showNotice("Ready to share", text, makeTextWell(screenshotPath()));
}

void openLink(DesktopSystem& system, const std::string& address) {
    // An address that fails the check is dropped without a word. The notice below is for a proper
    // address that the browser did not take.
    if (!isWebAddress(address) || system.openInBrowser(address)) return;
    // Without the clipboard the message is empty, and the well still shows the link to be copied
    // by hand.
    showNotice("No browser found", system.copyToClipboard(address) ? "The link is on the clipboard." : "",
               makeTextWell(address));
}

MessageHandlers systemHandlers(const std::shared_ptr<DesktopSystem>& system) {
    const auto open = [system](const Value& params) { openLink(*system, params["url"].asString()); };
    return {
        {"displayAlertReceiver",
         [](const Value& params) { showNotice(params["title"].asString(), params["message"].asString()); }},
        {"backButtonReceiver", [system](const Value&) { askToQuit(system); }},
        {"shareReceiver", [system](const Value& params) { share(*system, params["message"].asString()); }},
        {"openUrlReceiver", open},
        {"openAppUrlReceiver", open},
        // There is no game network, and this request names no callback of its own.
        {"getMyScoreForLeaderboardReceiver",
         [](const Value&) {
             reply("didGetMyScore", ValueMap{{"status", false}});
         }},
    };
}

}  // namespace

// The SDK's proxy class stays undefined. The bridge then reads every app as not installed and drops push
// and local notifications, which is all a desktop could do with them.
void definePhoneServices(JavaMethodTable& java, const std::shared_ptr<DesktopSystem>& system) {
    MessageHandlers handlers = systemHandlers(system);
    // `merge` moves over just the names that are not yet taken, so on a duplicate the earlier
    // table wins: system, then store, then adverts.
    handlers.merge(storeHandlers());
    handlers.merge(advertHandlers());
    defineMessageChannel(java, std::move(handlers));
    defineNativeAlerts(java);
    defineLocalSocialKit(java);
}

}  // namespace marevane::desktop
