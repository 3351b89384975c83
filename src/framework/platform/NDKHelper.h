#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/java/JavaBridge.h"
#include "framework/platform/NDKCallbackNode.h"

struct json_t;

namespace marevane {

struct JsonRelease {
    void operator()(json_t* json) const;
};
using JsonHandle = std::unique_ptr<json_t, JsonRelease>;

/// Sends one message to the Java side. One that cannot be delivered is lost silently.
void sendMessageWithParams(const std::string& name, const engine::Value& params = {});

/// The message channel: named messages to and from the app's Java part, as JSON text. Engine thread only,
/// except where said.
class NDKHelper {
public:
    static constexpr const char* kPermanentGroup = "KVHelperSelectors";
    /// A selector of this group is removed once it has run.
    static constexpr const char* kOneShotGroup = "KVHelperCustomSelectors";

    static constexpr const char* kNameKey = "calling_method_name";
    static constexpr const char* kParamsKey = "calling_method_params";

    /// The static Java method that takes every outgoing text.
    static engine::JavaMethod receiverMethod();

    /// Where the Java side hands in a text, on any thread. It is dispatched at the next frame.
    static void receive(std::string_view text);

    /// The text of a message, in either direction; any thread.
    static std::string encode(const std::string& name, const engine::Value& params);

    /// Searched from the front. It lives as long as the director.
    static const std::vector<NDKCallbackNode>& selectorList();

    /// Once `target` has gone, the selector still takes its reply but is no longer called.
    static void addSelector(std::string group, std::string name, ReplySelector selector,
                            engine::Object* target);
    /// The last entry takes the freed place.
    static void removeAtIndex(int index);
    static void removeSelectorsInGroup(std::string_view group);
    /// To the verbose log, so it prints nothing in an ordinary run.
    static void printSelectorList();

    /// Runs the first selector of that name, if there is one. Either argument may be null.
    static void handleMessage(json_t* name, json_t* params);

    /// Null for what has no JSON form: none, byte, unsigned, float, int-keyed map and malformed UTF-8.
    static JsonHandle getJsonFromValue(const engine::Value& value);
    /// Integers keep their low 32 bits.
    static engine::Value getValueFromJson(json_t* json);
};

}  // namespace marevane
