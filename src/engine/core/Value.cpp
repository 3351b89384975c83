/*
 * Holds one value of several types in a variant and converts it to whatever type the caller asks
 * for. Numeric reads go through asDouble, and container reads go through heldOrEmpty, which lends
 * a shared empty object when another type is held. Descriptions recurse through nested containers
 * until they reach scalars, which asString prints.
 */
#include "engine/core/Value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace engine {
namespace {

template <class T, class Variant>
const T& heldOrEmpty(const Variant& data) {
    // One empty object per type lasts for the whole program, so the returned reference is valid
    // even when the value holds something else.
    static const T empty;
    const T* held = std::get_if<T>(&data);
    return held ? *held : empty;
}

template <class Map>
std::string describeMap(const Map& map) {
    std::vector<std::string> members;
    members.reserve(map.size());
    for (const auto& [key, value] : map)
        members.push_back(fmt::format("{}: {}", key, value.getDescription()));
    return fmt::format("{{{}}}", fmt::join(members, ", "));
}

}  // namespace

Value::Value(ValueVector value) : data_(std::move(value)) {}
Value::Value(ValueMap value) : data_(std::move(value)) {}
Value::Value(ValueMapIntKey value) : data_(std::move(value)) {}

int Value::asInt() const {
    using Limits = std::numeric_limits<int>;
    // A double holds every 32-bit int and unsigned exactly, so the detour loses nothing. An
    // unsigned 4000000000 is clamped to 2147483647. NaN needs its own case, because clamp would
    // let it through to an undefined cast.
    const double number = asDouble();
    return std::isnan(number) ? 0
                              : static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

double Value::asDouble() const {
    return std::visit(
        []<class T>(const T& held) {
            double number = 0;
            if constexpr (std::is_arithmetic_v<T>) {
                number = held;
            } else if constexpr (std::is_same_v<T, std::string>) {
                // Reads the longest numeric start, so "12px" gives 12. Leading blanks are not
                // skipped, so " 5" leaves the number at 0, as does a number out of range.
                std::from_chars(held.data(), held.data() + held.size(), number);
            }
            return number;
        },
        data_);
}

bool Value::asBool() const {
    const auto* text = std::get_if<std::string>(&data_);
    // Text is judged by its spelling, not its number, so "0.0" is true although asDouble reads it
    // as 0.
    return text ? !text->empty() && *text != "0" && *text != "false" : asDouble() != 0;
}

std::string Value::asString() const {
    return std::visit(
        []<class T>(const T& held) {
            if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
                return fmt::format("{}", held);
            } else {
                return std::string();
            }
        },
        data_);
}

const ValueVector& Value::asValueVector() const {
    return heldOrEmpty<ValueVector>(data_);
}

const ValueMap& Value::asValueMap() const {
    return heldOrEmpty<ValueMap>(data_);
}

const ValueMapIntKey& Value::asIntKeyMap() const {
    return heldOrEmpty<ValueMapIntKey>(data_);
}

const Value& Value::operator[](const std::string& key) const {
    static const Value null;
    const ValueMap& map = asValueMap();
    const auto found = map.find(key);
    // A missing member yields a null value that can itself be indexed, so lookups chain without
    // checks between them.
    return found == map.end() ? null : found->second;
}

std::string Value::getDescription() const {
    switch (getType()) {
        case Type::None:
            return "null";
        case Type::Map:
            return describeMap(asValueMap());
        case Type::IntKeyMap:
            return describeMap(asIntKeyMap());
        case Type::Vector: {
            std::vector<std::string> elements;
            for (const Value& element : asValueVector()) elements.push_back(element.getDescription());
            return fmt::format("[{}]", fmt::join(elements, ", "));
        }
        default:
            return asString();
    }
}

bool Value::operator==(const Value& other) const {
    return data_ == other.data_;
}

}  // namespace engine
