/*
 * Carries named JSON messages between the game and the handlers. route() decodes a message and
 * picks its handler by name; a handler responds through answer(), or directly through reply(), and
 * both end in NDKHelper::receive().
 */
#include "desktop/services/Messages.h"

#include <jansson.h>

#include "desktop/services/JavaMethods.h"
#include "framework/platform/NDKHelper.h"

namespace marevane::desktop {

using namespace engine;

namespace {

void route(const MessageHandlers& handlers, const std::string& text) {
    const Value message = NDKHelper::getValueFromJson(
        JsonHandle(json_loadb(text.data(), text.size(), JSON_ALLOW_NUL, nullptr)).get());
    const Value& params = message[NDKHelper::kParamsKey];
    const auto handler = handlers.find(message[NDKHelper::kNameKey].asString());
    if (handler != handlers.end()) {
        handler->second(params);
    } else {
        // An unknown message is still answered, so a callback that waits for it gets called.
        answer(params, {{"status", false}});
    }
}

}  // namespace

void defineMessageChannel(JavaMethodTable& java, MessageHandlers handlers) {
    java.defineStatic(NDKHelper::receiverMethod(),
                      procedure([handlers = std::move(handlers)](auto& arguments) {
                          route(handlers, textArgument(arguments, 0));
                      }));
}

void reply(const std::string& name, const Value& params) {
    NDKHelper::receive(NDKHelper::encode(name, params));
}

void answer(const Value& request, ValueMap params) {
    // A request without a callback wants no answer.
    const std::string callback = request["callback"].asString();
    if (!callback.empty()) reply(callback, std::move(params));
}

}  // namespace marevane::desktop
