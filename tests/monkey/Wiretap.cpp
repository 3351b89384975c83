/*
 * Replaces the receiver method with one that parses each message, tells the listener its name and
 * parameters, and then calls the earlier receiver.
 */
#include "monkey/Wiretap.h"

#include <jansson.h>

#include "desktop/services/JavaMethods.h"
#include "framework/platform/NDKHelper.h"

namespace marevane::test {

using namespace engine;

void tapMessages(JavaMethodTable& java, MessageListener listener) {
    // The table is copied before the new method goes in; calling through the live table would make
    // the tap call itself without end.
    auto tap = [before = java, listener = std::move(listener)](const JavaArguments& arguments) mutable {
        const JsonHandle json(json_loads(desktop::textArgument(arguments, 0).c_str(), 0, nullptr));
        const Value message = NDKHelper::getValueFromJson(json.get());
        listener(message[NDKHelper::kNameKey].asString(), message[NDKHelper::kParamsKey]);
        return before.callStatic(NDKHelper::receiverMethod(), arguments).value_or(JavaValue{});
    };
    java.defineStatic(NDKHelper::receiverMethod(), std::move(tap));
}

}  // namespace marevane::test
