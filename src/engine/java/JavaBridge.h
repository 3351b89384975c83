#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

/// A reference to a Java object, released with its last copy. Only the bridge that made it looks inside.
using JavaObject = std::shared_ptr<void>;

/// An argument or a result. Texts are UTF-8; void and null are `std::monostate`.
using JavaValue = std::variant<std::monostate, bool, int, std::string, JavaObject>;
using JavaArguments = std::vector<JavaValue>;

struct JavaMethod {
    std::string className;  ///< With slashes, as JNI writes it.
    std::string name;
    std::string signature;

    auto operator<=>(const JavaMethod&) const = default;  // NOLINT(modernize-use-nullptr)
};

/// Calls into the app's Java part, from any thread. A call gives nothing when the class or the method
/// does not exist, when it throws, or when its result has no `JavaValue` (a long, say).
class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    virtual std::optional<JavaValue> callStatic(const JavaMethod& method, const JavaArguments& arguments) = 0;
    virtual std::optional<JavaValue> call(const JavaObject& object, const JavaMethod& method,
                                          const JavaArguments& arguments) = 0;
};

/// The result as a `T`, or `fallback` when the call failed or gave something else.
template <class T>
T javaResult(const std::optional<JavaValue>& result, T fallback = {}) {
    const T* value = result ? std::get_if<T>(&*result) : nullptr;
    return value ? *value : fallback;
}

}  // namespace engine
