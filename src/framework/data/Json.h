#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <json/value.h>

/// Readers for documents from disk or network. The JSON library throws on a value of the wrong shape;
/// these never do, and give 0, false, empty or null for whatever cannot be converted.
namespace marevane::json {

/// Comments are allowed. Null when the text is malformed or nested too deeply.
Json::Value parse(std::string_view text);

/// For the game's own files: whatever was read before the first fault. It takes deeper nesting than
/// `parse`, so that nothing which `parse` accepted can make a save that holds it unreadable.
Json::Value parseLeniently(std::string_view text);

/// Compact, members in key order, ending in a newline.
std::string write(const Json::Value& value);

/// Null when `object` is no object or has no such member.
const Json::Value& member(const Json::Value& object, std::string_view key);
template <class... Keys>
const Json::Value& member(const Json::Value& object, std::string_view key, std::string_view next,
                          Keys... rest) {
    return member(member(object, key), next, rest...);
}
bool has(const Json::Value& object, std::string_view key);

/// For writing into: the member, replaced by an empty object or array when it is anything else.
Json::Value& objectAt(Json::Value& object, const char* key);
Json::Value& arrayAt(Json::Value& object, const char* key);

/// The value itself when it is an array, else an empty array; for loops and `size`.
const Json::Value& elements(const Json::Value& array);
const Json::Value& element(const Json::Value& array, unsigned index);

// The JSON library's own conversions: reals truncate, booleans are numbers, and scalars print as text.
int asInt(const Json::Value& value, int fallback = 0);
double asDouble(const Json::Value& value, double fallback = 0);
float asFloat(const Json::Value& value);
bool asBool(const Json::Value& value, bool fallback = false);
std::string asString(const Json::Value& value);

/// The number that the value's text starts with.
double leadingDouble(const Json::Value& value);
/// The same, truncated and held to the range of int.
int leadingInt(const Json::Value& value);

}  // namespace marevane::json
