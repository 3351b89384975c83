/*
 * Reads the JSON of requests and refuses what does not fit. parseObject turns a text into an
 * object, and Fields then checks each member at the moment it is read, so a member nobody asks for
 * is not checked. Failures meet in refuseMember, which names the member at fault. Absent and null
 * members look alike, because looking up a missing name yields a null value.
 */
#include "server/Fields.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <optional>

#include <fmt/core.h>
#include <json/reader.h>
#include <json/writer.h>

#include "server/Refusal.h"

namespace marevane::server {
namespace {

constexpr int kMaxNesting = 32;
/// Room for any time, score or balance, and far enough from 64 bits that sums cannot overflow.
constexpr double kMaxMagnitude = 1e12;

// The number must take up the whole text: "12" is read, while "12a", " 12", "+12" and an empty
// text give nothing.
template <typename Number>
std::optional<Number> parseWhole(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::optional<double> numberOf(const Json::Value& value) {
    if (value.isString()) return parseWhole<double>(value.asString());
    if (value.isNumeric()) return value.asDouble();
    return std::nullopt;
}

std::unique_ptr<Json::CharReader> newStrictReader() {
    Json::CharReaderBuilder builder;
    Json::CharReaderBuilder::strictMode(&builder.settings_);
    // Set after strictMode, which writes a nesting limit of its own.
    builder["stackLimit"] = kMaxNesting;
    return std::unique_ptr<Json::CharReader>(builder.newCharReader());
}

}  // namespace

void refuseMember(const char* name, const char* problem) {
    throw Refusal(ErrorCode::Malformed, fmt::format("'{}' {}", name, problem));
}

Json::Value parseObject(std::string_view text, const char* what) {
    // Built once per thread, since a reader keeps state while it parses and cannot be shared by
    // two at a time.
    thread_local const auto reader = newStrictReader();
    Json::Value value;
    try {
        // A zero byte ends the text for the parser and for the game's digest alike.
        const bool parsed = text.find('\0') == std::string_view::npos &&
                            reader->parse(text.data(), text.data() + text.size(), &value, nullptr);
        if (!parsed || !value.isObject()) refuseMember(what, "is not a JSON object");
    } catch (const Json::Exception&) {
        refuseMember(what, "is nested too deeply");
    }
    return value;
}

std::string compactJson(const Json::Value& value) {
    Json::FastWriter writer;
    writer.omitEndingLineFeed();
    return writer.write(value);
}

std::int64_t parseLoginId(std::string_view text) {
    // Trailing characters, an empty text and a value beyond 64 bits all end as 0.
    return parseWhole<std::int64_t>(text).value_or(0);
}

// Null passes as an object without members, so a nested object that is absent can still be read
// and gives fallbacks. Only the address is kept, not a copy.
Fields::Fields(const Json::Value& object, const char* name) : object_(&object) {
    if (!object.isNull() && !object.isObject()) refuseMember(name, "must be an object");
}

bool Fields::flag(const char* name) const {
    const Json::Value& value = (*object_)[name];
    if (!value.isNull() && !value.isBool()) refuseMember(name, "must be true or false");
    return value.asBool();
}

std::string Fields::text(const char* name, std::size_t maxSize) const {
    const Json::Value& value = (*object_)[name];
    if (!value.isNull() && !value.isString()) refuseMember(name, "must be a text");
    std::string result = value.asString();
    if (result.size() > maxSize) refuseMember(name, "is too long");
    return result;
}

std::int64_t Fields::number(const char* name, std::int64_t fallback) const {
    if (!has(name)) return fallback;
    const std::optional<double> value = numberOf((*object_)[name]);
    // The text "nan" parses as a double and would slip through the range check below, as every
    // comparison with it is false. Infinity is caught there.
    if (!value || std::isnan(*value)) refuseMember(name, "must be a number");
    if (std::abs(*value) > kMaxMagnitude) refuseMember(name, "is out of range");
    // Truncates towards zero, so -2.7 becomes -2. The range check must come first: converting a
    // double that does not fit is undefined.
    return static_cast<std::int64_t>(*value);
}

int Fields::count(const char* name, int fallback, int max) const {
    const std::int64_t value = number(name, fallback);
    if (value < 0) refuseMember(name, "must not be negative");
    // Capped while still 64 bits wide, since a value such as 1e12 does not fit an int. With a max
    // of 100, 250 gives 100.
    return static_cast<int>(std::min<std::int64_t>(value, max));
}

const Json::Value& Fields::list(const char* name, std::size_t maxSize) const {
    const Json::Value& value = (*object_)[name];
    if (!value.isNull() && !value.isArray()) refuseMember(name, "must be an array");
    if (value.size() > maxSize) refuseMember(name, "has too many entries");
    // Refers into the request's own JSON. An absent list comes back as null, which has size 0 and
    // loops as empty.
    return value;
}

}  // namespace marevane::server
