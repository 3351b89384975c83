/*
 * Calls Java methods from any native thread and converts arguments and results between `JavaValue`
 * and JNI. `callStatic` and `call` meet in `invoke`, which checks the result type, attaches the
 * thread, opens a frame for local references, resolves the method and runs it. If a step fails or
 * Java throws, the exception is cleared and the caller gets an empty optional. Classes come from
 * the loader that the constructor keeps, because `FindClass` on an attached native thread sees
 * only the system's classes. Resolved methods are cached under a mutex.
 */
#include "android/JniBridge.h"

#include <algorithm>
#include <string_view>

#include "android/JniText.h"

namespace marevane::android {

using namespace engine;

namespace {

/// Null when the VM refuses the thread.
JNIEnv* attachedEnv(JavaVM& vm) {
    // Detaches the thread when it ends; Android aborts if an attached native thread exits.
    struct Attachment {
        JavaVM& vm;
        ~Attachment() { vm.DetachCurrentThread(); }
    };

    void* env = nullptr;
    // Only a thread attached here gets the `Attachment`. Java's own threads are attached already
    // and must not be detached by us.
    if (vm.GetEnv(&env, JNI_VERSION_1_6) == JNI_EDETACHED &&
        vm.AttachCurrentThread(&env, nullptr) == JNI_OK) {
        thread_local const Attachment untilThreadEnds{vm};
    }
    return static_cast<JNIEnv*>(env);
}

/// True when there was one.
bool clearException(JNIEnv& env) {
    // With an exception pending, hardly any JNI call is allowed, so each step that may throw is
    // followed by this.
    if (!env.ExceptionCheck()) return false;
    env.ExceptionClear();
    return true;
}

/// Frees every local reference made while it lives.
class LocalFrame {
public:
    LocalFrame(JNIEnv& env, jint capacity) : env_(env), open_(env.PushLocalFrame(capacity) == JNI_OK) {
        // A failed push leaves an `OutOfMemoryError` pending.
        clearException(env);
    }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    ~LocalFrame() {
        // Without a frame of our own, this would pop the caller's. No reference is carried out, so
        // a result must be a copy or a global reference by now.
        if (open_) env_.PopLocalFrame(nullptr);
    }

    bool isOpen() const { return open_; }

private:
    JNIEnv& env_;
    bool open_;
};

/// A global reference, which any thread may use and drop.
JavaObject keep(JNIEnv& env, jobject local) {
    if (!local) return nullptr;
    JavaVM* vm = nullptr;
    env.GetJavaVM(&vm);
    // The deleter holds the VM and not `env`, which is valid on one thread only, while the last
    // owner may let go on another.
    return {env.NewGlobalRef(local), [vm](jobject global) {
                if (JNIEnv* current = attachedEnv(*vm)) current->DeleteGlobalRef(global);
            }};
}

jobject reference(const JavaObject& object) {
    return static_cast<jobject>(object.get());
}

// Visits an argument, with one overload for each kind of value. A string becomes a new local
// reference, which may throw and which the frame in `invoke` frees.
struct ToJni {
    JNIEnv& env;

    jvalue operator()(std::monostate) const { return {.l = nullptr}; }
    jvalue operator()(bool flag) const { return {.z = flag}; }
    jvalue operator()(int number) const { return {.i = number}; }
    jvalue operator()(const std::string& text) const { return {.l = toJavaString(env, text)}; }
    jvalue operator()(const JavaObject& object) const { return {.l = reference(object)}; }
};

/// Static when `object` is null.
struct Call {
    JNIEnv& env;
    jclass owner;
    jobject object;
    jmethodID id;
    const jvalue* arguments;

    template <class Result>
    Result through(Result (JNIEnv::*onObject)(jobject, jmethodID, const jvalue*),
                   Result (JNIEnv::*onClass)(jclass, jmethodID, const jvalue*)) const {
        return object ? (env.*onObject)(object, id, arguments) : (env.*onClass)(owner, id, arguments);
    }

    /// `type` is the result's descriptor. The value means nothing when an exception is pending.
    JavaValue run(std::string_view type) const {
        // `jboolean` is an unsigned byte: without the comparison the value would be stored as an
        // int.
        if (type == "Z") return through(&JNIEnv::CallBooleanMethodA, &JNIEnv::CallStaticBooleanMethodA) != 0;
        if (type == "I") return through(&JNIEnv::CallIntMethodA, &JNIEnv::CallStaticIntMethodA);
        if (type == "V") {
            through(&JNIEnv::CallVoidMethodA, &JNIEnv::CallStaticVoidMethodA);
            return {};
        }
        jobject result = through(&JNIEnv::CallObjectMethodA, &JNIEnv::CallStaticObjectMethodA);
        // A null result is an empty value and no failure; `invoke` tells the two apart by the
        // pending exception.
        if (env.ExceptionCheck() || !result) return {};
        if (type == "Ljava/lang/String;") return fromJavaString(env, static_cast<jstring>(result));
        // The local reference dies with the frame in `invoke`, so the object leaves as a global
        // one.
        return keep(env, result);
    }
};

/// Whether a result of that descriptor has a `JavaValue`. Any other would be fetched through the wrong JNI
/// call, which the VM does not forgive.
bool canReturn(std::string_view type) {
    // Objects and arrays share one JNI call. A method that returns a long, such as "()J", is
    // turned down.
    return type == "Z" || type == "I" || type == "V" || type.starts_with('L') || type.starts_with('[');
}

}  // namespace

JniBridge::JniBridge(JNIEnv& env, jclass appClass) {
    env.GetJavaVM(&vm_);
    // Room for three references: the class of `appClass`, the loader and the loader's class.
    const LocalFrame frame(env, 3);
    jmethodID getLoader =
        env.GetMethodID(env.GetObjectClass(appClass), "getClassLoader", "()Ljava/lang/ClassLoader;");
    jobject loader = env.CallObjectMethod(appClass, getLoader);
    // Without a loader, `loadClass` finds nothing and every later call returns an empty optional.
    if (clearException(env) || !loader) return;
    loader_ = keep(env, loader);
    loadClass_ =
        env.GetMethodID(env.GetObjectClass(loader), "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
}

std::optional<JavaValue> JniBridge::callStatic(const JavaMethod& method, const JavaArguments& arguments) {
    return invoke(nullptr, method, arguments);
}

std::optional<JavaValue> JniBridge::call(const JavaObject& object, const JavaMethod& method,
                                         const JavaArguments& arguments) {
    // A null object must stop here, since `invoke` would take it for a static call.
    return object ? invoke(reference(object), method, arguments) : std::nullopt;
}

std::optional<JavaValue> JniBridge::invoke(jobject object, const JavaMethod& method,
                                           const JavaArguments& arguments) {
    constexpr jint kReferencesBesideArguments = 3;  // The class, its name and the result.
    // The part after the bracket: "(I)Z" gives "Z".
    const std::string_view resultType =
        std::string_view(method.signature).substr(method.signature.find(')') + 1);
    if (!canReturn(resultType)) return std::nullopt;
    JNIEnv* env = attachedEnv(*vm_);
    if (!env) return std::nullopt;
    const LocalFrame frame(*env, static_cast<jint>(arguments.size()) + kReferencesBesideArguments);
    if (!frame.isOpen()) return std::nullopt;

    const Resolved target = resolve(*env, method, !object);
    const auto owner = static_cast<jclass>(reference(target.owner));
    // JNI does not check that a method belongs to the object, and calling it on an unrelated one
    // is undefined.
    if (!target.id || (object && !env->IsInstanceOf(object, owner))) return std::nullopt;

    std::vector<jvalue> values;
    for (const JavaValue& argument : arguments) {
        values.push_back(std::visit(ToJni{*env}, argument));
        // Must come before the next argument is converted, as that may make a JNI call of its own.
        if (clearException(*env)) return std::nullopt;
    }
    JavaValue result = Call{*env, owner, object, target.id, values.data()}.run(resultType);
    if (clearException(*env)) return std::nullopt;
    return result;
}

JniBridge::Resolved JniBridge::resolve(JNIEnv& env, const JavaMethod& method, bool isStatic) {
    {
        const std::lock_guard lock(mutex_);
        if (const auto known = resolved_.find(method); known != resolved_.end()) return known->second;
    }
    // Without the lock: a lookup runs the class's initialiser, which may wait for another of our threads.
    jclass owner = loadClass(env, method.className);
    if (!owner) return {};
    const auto findId = isStatic ? &JNIEnv::GetStaticMethodID : &JNIEnv::GetMethodID;
    jmethodID id = (env.*findId)(owner, method.name.c_str(), method.signature.c_str());
    // A missing method throws. Failures are not cached, so the next call looks again.
    if (clearException(env)) return {};

    const std::lock_guard lock(mutex_);
    // Two threads may both have looked the method up; the later one replaces an equal entry. The
    // result is a copy with its own hold on the class, so this does it no harm.
    return resolved_[method] = {keep(env, owner), id};
}

jclass JniBridge::loadClass(JNIEnv& env, std::string name) const {
    // Class loaders want dots where JNI has slashes: "java/lang/String" becomes
    // "java.lang.String".
    std::ranges::replace(name, '/', '.');
    jstring javaName = toJavaString(env, name);
    if (clearException(env) || !loader_) return nullptr;
    jobject found = env.CallObjectMethod(reference(loader_), loadClass_, javaName);
    return clearException(env) ? nullptr : static_cast<jclass>(found);
}

}  // namespace marevane::android
