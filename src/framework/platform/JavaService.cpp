/*
 * Fetches the Java object through its static getter on every call, keeping no reference between
 * calls, and invokes the named method on it, or returns nothing when the getter yields no object.
 */
#include "framework/platform/JavaService.h"

#include "engine/app/Director.h"

namespace marevane {

using namespace engine;

std::optional<JavaValue> JavaService::call(std::string name, std::string signature,
                                           const JavaArguments& arguments) const {
    JavaBridge& java = Director::getInstance().java();
    const auto object = javaResult<JavaObject>(java.callStatic(instanceGetter(), {}));
    if (!object) return std::nullopt;
    return java.call(object, method(std::move(name), std::move(signature)), arguments);
}

}  // namespace marevane
