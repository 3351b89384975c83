#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <json/value.h>

namespace marevane::server {

/// Throws a `Refusal` that names `what` unless the text is one JSON object.
Json::Value parseObject(std::string_view text, const char* what);
std::string compactJson(const Json::Value& value);

/// The login id that a text spells, or 0, which nobody has.
std::int64_t parseLoginId(std::string_view text);

/// Strict reader of one object of a request, which must outlive it. A member that is absent or null takes
/// its fallback; one of the wrong type or size throws a `Refusal`.
class Fields {
public:
    static constexpr std::size_t kMaxText = 1024;

    Fields(const Json::Value& object, const char* name);

    bool has(const char* name) const { return !(*object_)[name].isNull(); }
    bool flag(const char* name) const;
    std::string text(const char* name, std::size_t maxSize = kMaxText) const;
    /// The game writes numbers as integers, reals or texts. Fractions are dropped.
    std::int64_t number(const char* name, std::int64_t fallback = 0) const;
    /// A number that may not be negative, and counts as `max` when it is larger.
    int count(const char* name, int fallback, int max) const;
    Fields object(const char* name) const { return {(*object_)[name], name}; }
    const Json::Value& list(const char* name, std::size_t maxSize) const;

private:
    const Json::Value* object_;
};

[[noreturn]] void refuseMember(const char* name, const char* problem);

}  // namespace marevane::server
