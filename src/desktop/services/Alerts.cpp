/*
 * Shows the game's native alerts as dialogs. The Java call returns a fresh id at once, and the
 * button pressed later reports that id with its index to NativeAlert, so an answer can be matched
 * to its alert.
 */
#include "desktop/services/Alerts.h"

#include "desktop/services/Dialog.h"
#include "desktop/services/JavaMethods.h"
#include "framework/platform/NativeAlert.h"

namespace marevane::desktop {

using namespace engine;

namespace {

// Positions of the Java call's arguments, so the order here must stay the order of the call.
enum Argument : std::size_t { kTitle, kMessage, kCancelTitle, kReturnTitle, kOtherTitle };

void showAlert(const std::string& alertId, const JavaArguments& arguments) {
    std::vector<Dialog::Button> buttons;
    // An empty title means no such button. The order of the calls is the order on screen, so the
    // back key presses cancel when there is one, and Enter the return button.
    const auto offer = [&](const char* name, const std::string& title, int index) {
        if (title.empty()) return;
        buttons.push_back({name, title, [alertId, index] { NativeAlert::receiveDismissal(alertId, index); }});
    };
    offer("cancel", textArgument(arguments, kCancelTitle), NativeAlert::kNegativeIndex);
    offer("other", textArgument(arguments, kOtherTitle), NativeAlert::kNeutralIndex);
    offer("return", textArgument(arguments, kReturnTitle), NativeAlert::kPositiveIndex);
    // There is always a way out.
    if (buttons.empty()) offer("other", "OK", NativeAlert::kNeutralIndex);

    Dialog::show({.name = "alert",
                  .title = textArgument(arguments, kTitle),
                  .message = textArgument(arguments, kMessage),
                  .buttons = std::move(buttons)});
}

}  // namespace

void defineNativeAlerts(JavaMethodTable& java) {
    java.defineStatic(NativeAlert::showMethod(), [shown = 0](const JavaArguments& arguments) mutable {
        // Counts across all alerts, starting with "alert-1".
        const std::string alertId = "alert-" + std::to_string(++shown);
        showAlert(alertId, arguments);
        return JavaValue(alertId);
    });
}

}  // namespace marevane::desktop
