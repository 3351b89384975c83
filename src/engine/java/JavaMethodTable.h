#pragma once

#include <functional>
#include <map>

#include "engine/java/JavaBridge.h"

namespace engine {

/// Java classes written in C++, for hosts without a Java VM. Fill it before other threads call it; a
/// handler runs on its caller's thread.
class JavaMethodTable final : public JavaBridge {
public:
    using Handler = std::function<JavaValue(const JavaArguments&)>;

    /// Both replace an earlier definition.
    void defineStatic(JavaMethod method, Handler handler);
    void define(JavaMethod method, Handler handler);

    std::optional<JavaValue> callStatic(const JavaMethod& method, const JavaArguments& arguments) override;
    std::optional<JavaValue> call(const JavaObject& object, const JavaMethod& method,
                                  const JavaArguments& arguments) override;

private:
    std::map<JavaMethod, Handler> staticMethods_;
    std::map<JavaMethod, Handler> instanceMethods_;
};

}  // namespace engine
