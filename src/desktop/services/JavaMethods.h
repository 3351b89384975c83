#pragma once

#include <string>

#include "engine/java/JavaMethodTable.h"
#include "framework/platform/JavaService.h"

/// Helpers for writing a Java class in C++.
namespace marevane::desktop {

/// Gives the service the one object that its methods are called on.
inline void defineInstance(engine::JavaMethodTable& java, JavaService service) {
    java.defineStatic(service.instanceGetter(),
                      [object = engine::JavaObject(std::make_shared<char>())](auto&) { return object; });
}

/// The handler of a method that returns nothing.
template <class Body>
engine::JavaMethodTable::Handler procedure(Body body) {
    return [body = std::move(body)](const engine::JavaArguments& arguments) {
        body(arguments);
        return engine::JavaValue{};
    };
}

/// Empty when the argument is no text.
inline std::string textArgument(const engine::JavaArguments& arguments, std::size_t index) {
    return index < arguments.size() ? engine::javaResult<std::string>(arguments[index]) : std::string();
}

}  // namespace marevane::desktop
