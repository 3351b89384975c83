/*
 * Loads a JSON table from the resources and answers typed lookups in its "global" part, or in its
 * "local" part by level number. The setters change the same table in memory and write no file, so
 * later reads see the new value.
 */
#include "framework/data/StatsManager.h"

#include <charconv>
#include <limits>

#include "engine/actions/Actions.h"
#include "engine/physics/PhysicsWorld.h"
#include "framework/data/Json.h"
#include "framework/data/SaveHelper.h"

namespace marevane {

using namespace engine;

namespace {

constexpr float kGravityDelay = 0.5f;

template <class T>
T convert(const Json::Value& field) {
    if constexpr (std::is_same_v<T, bool>) {
        return json::asBool(field);
    } else if constexpr (std::is_same_v<T, int>) {
        return json::asInt(field);
    } else {
        return json::asFloat(field);
    }
}

}  // namespace

bool StatsManager::init() {
    // A table that is already there is kept, so a second call does not undo the overrides.
    if (table_.isNull()) table_ = SaveHelper::getJsonValueFromFile("stats.json", FileLocation::Resources);
    // A root that is an array or a plain value cannot be searched by name, so it is replaced by
    // null.
    if (!table_.isObject()) table_ = Json::nullValue;
    run(after(kGravityDelay, [this] {
        // Gravity is read when the delay ends, so an override set before then counts. A field of
        // 900 gives {0, -900}.
        PhysicsWorld::current().setGravity({0, -static_cast<float>(getGlobalField<int>("gravity"))});
    }));
    return true;
}

template <class T>
T StatsManager::getGlobalField(std::string_view name) const {
    return convert<T>(json::member(table_, "global", name));
}

template <class T>
T StatsManager::getLocalField(int level, std::string_view name) const {
    // With a 32-bit int this is 9 + 2 = 11 characters, just enough for "-2147483648". `to_chars`
    // adds no zero byte, hence the explicit end.
    char digits[std::numeric_limits<int>::digits10 + 2];
    const char* end = std::to_chars(std::begin(digits), std::end(digits), level).ptr;
    return convert<T>(json::member(table_, "local", std::string_view(digits, end), name));
}

// The template bodies are in this source file, so other sources can link only to the types listed
// here.
template int StatsManager::getGlobalField(std::string_view) const;
template float StatsManager::getGlobalField(std::string_view) const;
template bool StatsManager::getGlobalField(std::string_view) const;
template int StatsManager::getLocalField(int, std::string_view) const;
template float StatsManager::getLocalField(int, std::string_view) const;
template bool StatsManager::getLocalField(int, std::string_view) const;

void StatsManager::setGlobalField(const char* name, const Json::Value& value) {
    json::objectAt(table_, "global")[name] = value;
}

void StatsManager::setLocalField(int level, const char* name, const Json::Value& value) {
    json::objectAt(json::objectAt(table_, "local"), std::to_string(level).c_str())[name] = value;
}

}  // namespace marevane
