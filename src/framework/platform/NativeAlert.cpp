#include "framework/platform/NativeAlert.h"

#include <map>

#include "engine/app/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"

namespace marevane {

using namespace engine;

namespace {

struct OpenDialogs : Singleton<OpenDialogs> {
    struct Entry {
        int tag = 0;
        NativeAlert::Callback callback;
    };

    std::map<std::string, Entry> byId;
};

NativeAlert::ButtonType buttonAt(int index) {
    if (index == NativeAlert::kPositiveIndex) return NativeAlert::ButtonType::Return;
    if (index == NativeAlert::kNegativeIndex) return NativeAlert::ButtonType::Cancel;
    return NativeAlert::ButtonType::Other;
}

}  // namespace

JavaMethod NativeAlert::showMethod() {
    return {"korvasoft/KVLibs/NativeAlertDialog", "showNativeAlert",
            "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)"
            "Ljava/lang/String;"};
}

void NativeAlert::showWithCallback(const std::string& title, const std::string& message,
                                   const std::string& cancelTitle, const std::string& returnTitle,
                                   const std::string& otherTitle, int tag, Callback callback) {
    const auto shown = Director::getInstance().java().callStatic(
        showMethod(), {title, message, cancelTitle, returnTitle, otherTitle});
    if (!shown) return;

    const auto alertId = javaResult<std::string>(shown);
    logInfo("nativeAlert showing {}", alertId);
    if (callback) OpenDialogs::getInstance().byId[alertId] = {tag, std::move(callback)};
}

void NativeAlert::show(const std::string& title, const std::string& message, const std::string& cancelTitle) {
    showWithCallback(title, message, cancelTitle, "", "", 0, nullptr);
}

void NativeAlert::receiveDismissal(std::string alertId, int buttonIndex) {
    Director::getInstance().scheduler().performOnEngineThread(
        [alertId = std::move(alertId), buttonIndex] { alertDidDismiss(alertId, buttonIndex); });
}

void NativeAlert::alertDidDismiss(const std::string& alertId, int buttonIndex) {
    // Taken out first: the callback may show a dialog that gets the same id.
    const auto dialog = OpenDialogs::getInstance().byId.extract(alertId);
    if (!dialog) {
        logInfo("nativeAlert alertDidDismiss NO CALLBACK");
        return;
    }
    const auto& [tag, callback] = dialog.mapped();
    const ButtonType button = buttonAt(buttonIndex);
    logInfo("nativeAlert alertDidDismiss {} ({}) with {}", tag, alertId, static_cast<int>(button));
    callback(tag, button);
}

}  // namespace marevane
