#include "framework/platform/NDKHelper.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <jansson.h>

#include "engine/app/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "framework/platform/CallFuncNV.h"

namespace marevane {

using namespace engine;

namespace {

/// A text may hold U+0000, so its length comes from the JSON value rather than from a terminator.
std::string_view textOf(const json_t* string) {
    return {json_string_value(string), json_string_length(string)};
}

struct Registry : Singleton<Registry> {
    std::vector<NDKCallbackNode> selectors;
};

std::vector<NDKCallbackNode>& selectors() {
    return Registry::getInstance().selectors;
}

/// The size of the list when there is none.
std::size_t indexOfFirst(std::string_view name) {
    return std::ranges::find(selectors(), name, &NDKCallbackNode::getName) - selectors().begin();
}

void runSelector(const NDKCallbackNode& entry, Value value) {
    if (entry.hasLostTarget()) return;
    const Ref<Object> heldWhileRunning = entry.getTarget();
    const auto call = CallFuncNV::create(entry.getSelector());
    call->setValue(std::move(value));
    call->execute(nullptr);
}

// Both add nothing for a null `child`.
void append(json_t* array, JsonHandle child) {
    if (child) json_array_append_new(array, child.release());
}
void insert(json_t* object, const std::string& key, JsonHandle child) {
    if (child) json_object_set_new(object, key.c_str(), child.release());
}

}  // namespace

void JsonRelease::operator()(json_t* json) const {
    json_decref(json);
}

void sendMessageWithParams(const std::string& name, const Value& params) {
    if (name.empty()) return;
    Director::getInstance().java().callStatic(NDKHelper::receiverMethod(), {NDKHelper::encode(name, params)});
}

JavaMethod NDKHelper::receiverMethod() {
    return {"com/korvasoft/classes/AndroidNDKHelper", "ReceiveCppMessage", "(Ljava/lang/String;)V"};
}

std::string NDKHelper::encode(const std::string& name, const Value& params) {
    const JsonHandle root(json_object());
    insert(root.get(), kNameKey, getJsonFromValue(name));
    insert(root.get(), kParamsKey, getJsonFromValue(params));
    const std::unique_ptr<char, decltype(&std::free)> text(
        json_dumps(root.get(), JSON_COMPACT | JSON_ENSURE_ASCII), &std::free);
    return text ? text.get() : "";
}

void NDKHelper::receive(std::string_view text) {
    json_error_t error;
    const std::shared_ptr<json_t> root(json_loadb(text.data(), text.size(), JSON_ALLOW_NUL, &error),
                                       JsonRelease{});
    if (!root) {
        std::fprintf(stderr, "error: on line %d: %s\n", error.line, error.text);
        return;
    }
    Director::getInstance().scheduler().performOnEngineThread([root] {
        handleMessage(json_object_get(root.get(), kNameKey), json_object_get(root.get(), kParamsKey));
    });
}

const std::vector<NDKCallbackNode>& NDKHelper::selectorList() {
    return selectors();
}

void NDKHelper::addSelector(std::string group, std::string name, ReplySelector selector, Object* target) {
    selectors().emplace_back(std::move(group), std::move(name), std::move(selector), target);
}

void NDKHelper::removeAtIndex(int index) {
    auto& list = selectors();
    if (index < 0 || index >= std::ssize(list)) return;
    std::swap(list[index], list.back());
    list.pop_back();
}

void NDKHelper::removeSelectorsInGroup(std::string_view group) {
    std::erase_if(selectors(), [group](const NDKCallbackNode& entry) { return entry.getGroup() == group; });
}

void NDKHelper::printSelectorList() {
    for (const auto& entry : selectors()) logInfo("selector {} in {}", entry.getName(), entry.getGroup());
}

void NDKHelper::handleMessage(json_t* name, json_t* params) {
    if (!json_is_string(name)) return;
    const std::size_t index = indexOfFirst(textOf(name));
    if (index == selectors().size()) return;

    // A copy, since the selector may add entries or remove them.
    const NDKCallbackNode entry = selectors()[index];
    runSelector(entry, getValueFromJson(params));
    if (entry.getGroup() != kOneShotGroup) return;

    const auto spent = std::ranges::find_if(selectors(), [&](const NDKCallbackNode& other) {
        return other.getName() == entry.getName() && other.getGroup() == entry.getGroup();
    });
    removeAtIndex(static_cast<int>(spent - selectors().begin()));
}

JsonHandle NDKHelper::getJsonFromValue(const Value& value) {
    switch (value.getType()) {
        case Value::Type::Integer:
            return JsonHandle(json_integer(value.asInt()));
        case Value::Type::Double:
            return JsonHandle(json_real(value.asDouble()));
        case Value::Type::Boolean:
            return JsonHandle(json_boolean(value.asBool()));
        case Value::Type::String: {
            const std::string& text = value.asString();
            return JsonHandle(json_stringn(text.data(), text.size()));
        }
        case Value::Type::Vector: {
            JsonHandle array(json_array());
            for (const Value& element : value.asValueVector()) append(array.get(), getJsonFromValue(element));
            return array;
        }
        case Value::Type::Map: {
            JsonHandle object(json_object());
            for (const auto& [key, member] : value.asValueMap())
                insert(object.get(), key, getJsonFromValue(member));
            return object;
        }
        default:
            return nullptr;
    }
}

Value NDKHelper::getValueFromJson(json_t* json) {
    if (json_is_string(json)) return std::string(textOf(json));
    if (json_is_integer(json)) return static_cast<std::int32_t>(json_integer_value(json));
    if (json_is_real(json)) return json_real_value(json);
    if (json_is_boolean(json)) return json_is_true(json);
    if (json_is_array(json)) {
        ValueVector elements;
        elements.reserve(json_array_size(json));
        for (std::size_t i = 0; i < json_array_size(json); ++i) {
            elements.push_back(getValueFromJson(json_array_get(json, i)));
        }
        return elements;
    }
    if (json_is_object(json)) {
        ValueMap members;
        for (void* member = json_object_iter(json); member; member = json_object_iter_next(json, member)) {
            members.emplace(json_object_iter_key(member), getValueFromJson(json_object_iter_value(member)));
        }
        return members;
    }
    return {};
}

}  // namespace marevane
