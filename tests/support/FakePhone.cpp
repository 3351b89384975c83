/*
 * Puts lambdas in place of the Java methods for outgoing messages and for showing alerts, so that
 * calls from the game end up in lists the test can read. Traffic the other way starts in the test:
 * a reply is encoded and handed to the bridge's receiving end, and an alert is answered under the
 * id it was given when it opened.
 */
#include "support/FakePhone.h"

#include <jansson.h>

#include "framework/platform/NDKHelper.h"

namespace marevane::test {

using namespace engine;

std::shared_ptr<FakePhone> FakePhone::install(JavaMethodTable& java) {
    auto phone = std::make_shared<FakePhone>();
    java.defineStatic(NDKHelper::receiverMethod(), [phone](const JavaArguments& arguments) {
        const JsonHandle json(json_loads(std::get<std::string>(arguments[0]).c_str(), 0, nullptr));
        const Value message = NDKHelper::getValueFromJson(json.get());
        phone->messages.push_back({message[NDKHelper::kNameKey].asString(), message[NDKHelper::kParamsKey]});
        return JavaValue{};
    });
    java.defineStatic(NativeAlert::showMethod(), [phone](const JavaArguments& arguments) {
        // Ids come from a counter that never goes back, "1", "2" and so on, so a closed alert's id
        // is not used again.
        phone->openAlerts.push_back(
            {std::to_string(++phone->alertsShown), std::get<std::string>(arguments[0])});
        return JavaValue{phone->openAlerts.back().id};
    });
    return phone;
}

std::vector<Value> FakePhone::sent(const std::string& name) const {
    std::vector<Value> found;
    for (const Message& message : messages) {
        if (message.name == name) found.push_back(message.params);
    }
    return found;
}

void FakePhone::reply(const std::string& name, const Value& params) {
    NDKHelper::receive(NDKHelper::encode(name, params));
}

bool FakePhone::answerAlert(NativeAlert::ButtonType button) {
    if (openAlerts.empty()) return false;
    const int index = button == NativeAlert::ButtonType::Return   ? NativeAlert::kPositiveIndex
                      : button == NativeAlert::ButtonType::Cancel ? NativeAlert::kNegativeIndex
                                                                  : NativeAlert::kNeutralIndex;
    // The entry goes only after the call, because its id is still read from the queue. An alert
    // opened meanwhile joins at the back, so the one removed is still the one answered.
    NativeAlert::receiveDismissal(openAlerts.front().id, index);
    openAlerts.pop_front();
    return true;
}

}  // namespace marevane::test
