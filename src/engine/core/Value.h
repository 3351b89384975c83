#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value>;
using ValueMapIntKey = std::map<int, Value>;

/// A loosely typed value. Reading never fails: scalars convert to one another, and anything else reads
/// as 0, false or empty.
class Value {
public:
    enum class Type { None, Byte, Integer, Unsigned, Float, Double, Boolean, String, Vector, Map, IntKeyMap };

    Value() = default;
    Value(unsigned char value) : data_(value) {}
    Value(int value) : data_(value) {}
    Value(unsigned value) : data_(value) {}
    Value(float value) : data_(value) {}
    Value(double value) : data_(value) {}
    Value(bool value) : data_(value) {}
    Value(const char* value) : data_(std::string(value)) {}
    Value(std::string value) : data_(std::move(value)) {}
    Value(ValueVector value);
    Value(ValueMap value);
    Value(ValueMapIntKey value);

    Type getType() const { return static_cast<Type>(data_.index()); }
    bool isNull() const { return getType() == Type::None; }
    bool isMap() const { return getType() == Type::Map; }

    /// Truncated toward zero and held to the range of int.
    int asInt() const;
    float asFloat() const { return static_cast<float>(asDouble()); }
    double asDouble() const;
    /// A text is false when it is empty, "0" or "false".
    bool asBool() const;
    std::string asString() const;
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;
    const ValueMapIntKey& asIntKeyMap() const;

    /// A member of a map; the null value when this is no map or has no such member.
    const Value& operator[](const std::string& key) const;

    /// For logs.
    std::string getDescription() const;

    bool operator==(const Value& other) const;

private:
    // In the order of `Type`.
    std::variant<std::monostate, unsigned char, int, unsigned, float, double, bool, std::string, ValueVector,
                 ValueMap, ValueMapIntKey>
        data_;
};

}  // namespace engine
