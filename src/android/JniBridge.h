#pragma once

#include <map>
#include <mutex>

#include <jni.h>

#include "engine/java/JavaBridge.h"

namespace marevane::android {

/// Calls into a real Java VM. A thread that the VM does not know is attached at its first call and detached
/// when it ends. No call leaves a local reference or a pending exception behind.
class JniBridge final : public engine::JavaBridge {
public:
    /// Classes are found by the loader of `appClass`: left to itself, a thread attached from native code
    /// sees only the system's classes.
    JniBridge(JNIEnv& env, jclass appClass);

    std::optional<engine::JavaValue> callStatic(const engine::JavaMethod& method,
                                                const engine::JavaArguments& arguments) override;
    std::optional<engine::JavaValue> call(const engine::JavaObject& object, const engine::JavaMethod& method,
                                          const engine::JavaArguments& arguments) override;

private:
    struct Resolved {
        engine::JavaObject owner;  ///< The class; holding it keeps the id valid.
        jmethodID id = nullptr;
    };

    /// `object` is null for a static method.
    std::optional<engine::JavaValue> invoke(jobject object, const engine::JavaMethod& method,
                                            const engine::JavaArguments& arguments);
    /// The id is null when the class or the method does not exist.
    Resolved resolve(JNIEnv& env, const engine::JavaMethod& method, bool isStatic);
    jclass loadClass(JNIEnv& env, std::string name) const;

    JavaVM* vm_ = nullptr;
    engine::JavaObject loader_;
    jmethodID loadClass_ = nullptr;

    std::mutex mutex_;
    std::map<engine::JavaMethod, Resolved> resolved_;
};

}  // namespace marevane::android
