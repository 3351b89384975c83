#pragma once

#include <string>

#include "engine/java/JavaBridge.h"

namespace marevane {

/// A Java class of the maker's that hands out its one object through the static "getJniInstance".
struct JavaService {
    const char* className;

    engine::JavaMethod instanceGetter() const { return method("getJniInstance", "()Ljava/lang/Object;"); }
    engine::JavaMethod method(std::string name, std::string signature) const {
        return {className, std::move(name), std::move(signature)};
    }

    /// Calls a method of the one object, from any thread. Nothing when either lookup fails.
    std::optional<engine::JavaValue> call(std::string name, std::string signature,
                                          const engine::JavaArguments& arguments = {}) const;
};

constexpr JavaService kNativeUtilsService{"korvasoft/KVLibs/KVNativeUtils"};
constexpr JavaService kSdkProxyService{"korvasoft/korvasdk/KorvaFWProxy"};

}  // namespace marevane
