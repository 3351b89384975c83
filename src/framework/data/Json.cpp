/*
 * Turns text into JSON values and reads them back without trusting their shape. Both parsers share
 * one reader and differ in nesting limit and in what they keep after a fault. Lookups give
 * references into the caller's document, or to a lasting null or empty array, so they chain freely
 * but must not outlive that document. Conversions check the type first, because the library throws
 * on a wrong one.
 */
#include "framework/data/Json.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>

#include <json/reader.h>
#include <json/writer.h>

namespace marevane::json {
namespace {

constexpr int kMaxDepth = 100;
// A value 100 levels deep that is stored a few members down in a save is still under this limit of
// 200.
constexpr int kMaxDepthOfOwnFiles = 2 * kMaxDepth;
constexpr double kLowestInt = std::numeric_limits<int>::min();
constexpr double kHighestInt = std::numeric_limits<int>::max();

bool read(std::string_view text, int maxDepth, Json::Value& value) {
    if (text.empty()) return false;
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    builder["allowTrailingCommas"] = false;
    builder["stackLimit"] = maxDepth;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    try {
        // A syntax fault returns false and can leave what was read so far in value; passing
        // stackLimit throws, so too deep a text ends as null for lenient callers too.
        return reader->parse(text.data(), text.data() + text.size(), &value, nullptr);
    } catch (const Json::Exception&) {
        value = Json::nullValue;
        return false;
    }
}

const Json::Value* find(const Json::Value& object, std::string_view key) {
    const char* begin = key.empty() ? "" : key.data();
    return object.isObject() ? object.find(begin, begin + key.size()) : nullptr;
}

Json::Value& containerAt(Json::Value& object, const char* key, Json::ValueType type) {
    // Indexing adds a missing member as null, and assigning a type makes it an empty container.
    // object itself must be an object or null, or the indexing throws.
    Json::Value& value = object[key];
    if (value.type() != type) value = type;
    return value;
}

bool isNumberOrBool(const Json::Value& value) {
    return value.isNumeric() || value.isBool();
}

}  // namespace

Json::Value parse(std::string_view text) {
    Json::Value value;
    if (!read(text, kMaxDepth, value)) return {};
    return value;
}

Json::Value parseLeniently(std::string_view text) {
    Json::Value value;
    read(text, kMaxDepthOfOwnFiles, value);
    return value;
}

std::string write(const Json::Value& value) {
    return Json::FastWriter().write(value);
}

const Json::Value& member(const Json::Value& object, std::string_view key) {
    const Json::Value* value = find(object, key);
    return value ? *value : Json::Value::nullSingleton();
}

bool has(const Json::Value& object, std::string_view key) {
    return find(object, key) != nullptr;
}

Json::Value& objectAt(Json::Value& object, const char* key) {
    return containerAt(object, key, Json::objectValue);
}

Json::Value& arrayAt(Json::Value& object, const char* key) {
    return containerAt(object, key, Json::arrayValue);
}

const Json::Value& elements(const Json::Value& array) {
    static const Json::Value empty(Json::arrayValue);
    return array.isArray() ? array : empty;
}

const Json::Value& element(const Json::Value& array, unsigned index) {
    return elements(array)[index];
}

int asInt(const Json::Value& value, int fallback) {
    const double number = asDouble(value, fallback);
    // Tested before the cast, which is undefined outside the range of int. 2.9 gives 2, while
    // 3000000000 and NaN give the fallback.
    return number >= kLowestInt && number <= kHighestInt ? static_cast<int>(number) : fallback;
}

double asDouble(const Json::Value& value, double fallback) {
    return isNumberOrBool(value) ? value.asDouble() : fallback;
}

float asFloat(const Json::Value& value) {
    const double number = asDouble(value);
    return std::abs(number) <= std::numeric_limits<float>::max() ? static_cast<float>(number) : 0;
}

bool asBool(const Json::Value& value, bool fallback) {
    return isNumberOrBool(value) ? value.asBool() : fallback;
}

std::string asString(const Json::Value& value) {
    return value.isObject() || value.isArray() ? std::string() : value.asString();
}

double leadingDouble(const Json::Value& value) {
    // Parsing stops where the number ends: "12abc" gives 12 and "abc" gives 0.
    const double number = std::strtod(asString(value).c_str(), nullptr);
    // NaN has to go here, since the clamp in leadingInt would pass it on to the cast. Infinity may
    // stay: the clamp turns it into the nearest int limit.
    return std::isnan(number) ? 0 : number;
}

int leadingInt(const Json::Value& value) {
    return static_cast<int>(std::clamp(leadingDouble(value), kLowestInt, kHighestInt));
}

}  // namespace marevane::json
