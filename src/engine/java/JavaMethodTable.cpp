/*
 * Looks up handlers by class name, method name and signature together, in one map for static and
 * one for instance methods, so overloads live side by side. An unknown method gives no result,
 * which differs from a handler that returns `std::monostate` for void.
 */
#include "engine/java/JavaMethodTable.h"

namespace engine {
namespace {

std::optional<JavaValue> dispatch(const std::map<JavaMethod, JavaMethodTable::Handler>& methods,
                                  const JavaMethod& method, const JavaArguments& arguments) {
    const auto found = methods.find(method);
    if (found == methods.end()) return std::nullopt;
    return found->second(arguments);
}

}  // namespace

void JavaMethodTable::defineStatic(JavaMethod method, Handler handler) {
    staticMethods_[std::move(method)] = std::move(handler);
}

void JavaMethodTable::define(JavaMethod method, Handler handler) {
    instanceMethods_[std::move(method)] = std::move(handler);
}

std::optional<JavaValue> JavaMethodTable::callStatic(const JavaMethod& method,
                                                     const JavaArguments& arguments) {
    return dispatch(staticMethods_, method, arguments);
}

std::optional<JavaValue> JavaMethodTable::call(const JavaObject& object, const JavaMethod& method,
                                               const JavaArguments& arguments) {
    // The object only has to be non-null; the handler gets the arguments alone.
    return object ? dispatch(instanceMethods_, method, arguments) : std::nullopt;
}

}  // namespace engine
