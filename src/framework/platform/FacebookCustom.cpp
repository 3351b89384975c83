/*
 * Checks a request's type, turns its recipients into a JSON array and hands both to a Java method
 * as text. Results come back through the static receivers, which queue them for the engine thread;
 * there the instance forwards them to `FacebookManager`.
 */
#include "framework/platform/FacebookCustom.h"

#include <fmt/core.h>
#include <json/writer.h>

#include "engine/app/Director.h"
#include "framework/platform/FacebookManager.h"
#include "framework/platform/JavaService.h"

namespace marevane {

using namespace engine;

namespace {

constexpr const char* kProductTitle = "Marevane";

std::string recipientsText(const std::vector<std::string>& ids) {
    std::string list;
    for (const std::string& id : ids) {
        if (!list.empty()) list += ", ";
        // Quoting also escapes special characters, so an id cannot break the list. The ids 12 and
        // 34 give ["12", "34"]; no ids give [].
        list += Json::valueToQuotedString(id.c_str());
    }
    return "[" + list + "]";
}

void handOver(std::function<void()> work) {
    Director::getInstance().scheduler().performOnEngineThread(std::move(work));
}

}  // namespace

JavaMethod FacebookCustom::requestMethod() {
    // Five strings and no result: the argument list in `appRequest` must keep this number and
    // order.
    return kNativeUtilsService.method(
        "appRequest",
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
}

void FacebookCustom::appRequest(const std::string& type, const std::vector<std::string>& ids) {
    if (type != "askfor" && type != "send" && type != "invite") return;
    const JavaMethod method = requestMethod();
    const std::string message = fmt::format("You have a request in {}", kProductTitle);
    const std::string data;
    kNativeUtilsService.call(method.name, method.signature,
                             {recipientsText(ids), std::string(kProductTitle), message, type, data});
}

void FacebookCustom::onGameRequestSuccess(const std::string& result) {
    FacebookManager::getInstance().onGameRequestSuccess(result);
}

void FacebookCustom::onGameRequestFailed() {
    FacebookManager::getInstance().onGameRequestFailed();
}

void FacebookCustom::onGameRequestCancel() {
    FacebookManager::getInstance().onGameRequestCancel();
}

void FacebookCustom::receiveSuccess(std::string result) {
    // The closure owns the text, because it runs after this call has returned. The instance is
    // looked up inside it, so that too happens on the engine thread.
    handOver([result = std::move(result)] { getInstance().onGameRequestSuccess(result); });
}

void FacebookCustom::receiveFailure() {
    handOver([] { getInstance().onGameRequestFailed(); });
}

void FacebookCustom::receiveCancellation() {
    handOver([] { getInstance().onGameRequestCancel(); });
}

}  // namespace marevane
