// The native methods of `checks.BridgeCheck`. What the game would hear goes to its method `hear`.

#include <thread>

#include <jni.h>

#include "android/JniText.h"
#include "engine/app/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Scene.h"
#include "framework/platform/FacebookManager.h"
#include "framework/platform/KorvaFWHelper.h"
#include "framework/platform/NativeAlert.h"

using namespace engine;
using namespace marevane;
using android::fromJavaString;

namespace {

// The descriptor names a static method that takes one `String` and returns nothing.
void report(const std::string& text) {
    Director::getInstance().java().callStatic({"checks/BridgeCheck", "hear", "(Ljava/lang/String;)V"},
                                              {text});
}

}  // namespace

extern "C" {

// The callback's number and the button's enum value arrive joined by a colon: 7 and a button of
// value 1 give "7:1".
JNIEXPORT void JNICALL Java_checks_BridgeCheck_showDialog(JNIEnv* env, jclass, jstring title, jint tag) {
    NativeAlert::showWithCallback(
        fromJavaString(*env, title), "message", "cancel", "return", "", tag,
        [](int answered, NativeAlert::ButtonType button) {
            report(std::to_string(answered) + ":" + std::to_string(static_cast<int>(button)));
        });
}

JNIEXPORT void JNICALL Java_checks_BridgeCheck_sendGameRequest(JNIEnv*, jclass) {
    // The observers are added before the request is made, so that an outcome posted during the
    // call is heard too. Each closure copies `name`, because the loop variable is gone by the time
    // of the notification.
    for (const std::string name :
         {FacebookManager::FACEBOK_REQUEST_SUCCEEDED, FacebookManager::FACEBOK_REQUEST_FAILED,
          FacebookManager::FACEBOK_REQUEST_CANCELED}) {
        NotificationCenter::getInstance().addObserver(
            Director::getInstance().getRunningScene(), name, [name](const std::any& result) {
                // A payload is reported instead of the name, and it has to be a `std::string`:
                // `any_cast` throws on another type.
                report(result.has_value() ? std::any_cast<std::string>(result) : name);
            });
    }
    FacebookManager::getInstance().appRequest("invite", {"1", "2"});
}

// Reports the product id found in the reply, not the argument, so that `hear` gets what has come
// back.
JNIEXPORT void JNICALL Java_checks_BridgeCheck_buy(JNIEnv* env, jclass, jstring productId) {
    KorvaFWHelper::buyProduct(
        fromJavaString(*env, productId),
        [](Object*, const Value& reply) { report(reply["product_id"].asString()); }, nullptr);
}

JNIEXPORT void JNICALL Java_checks_BridgeCheck_scheduleNotification(JNIEnv*, jclass) {
    KorvaFWHelper::scheduleLocalNotification("a", -7, "b", "c");
}

/// Calls a static method that takes a text, many times and from a thread that the VM does not know.
/// Returns the last result as text; null for a failed call.
JNIEXPORT jstring JNICALL Java_checks_BridgeCheck_callFromNativeThread(JNIEnv* env, jclass, jstring className,
                                                                       jstring name, jstring resultType,
                                                                       jstring argument) {
    // A native thread does not return to Java, which would free its local references, so
    // references left behind by each call would pile up here.
    constexpr int kCalls = 100;
    // The texts are converted on this thread, since `env` and the `jstring` references are not
    // valid on another. A result type of "I" makes the descriptor "(Ljava/lang/String;)I".
    const JavaMethod method{fromJavaString(*env, className), fromJavaString(*env, name),
                            "(Ljava/lang/String;)" + fromJavaString(*env, resultType)};
    const JavaArguments arguments{fromJavaString(*env, argument)};
    std::optional<JavaValue> result;
    // Joining at once keeps the captured locals alive for the thread and makes `result` readable
    // afterwards without a lock. Each call overwrites the result before it.
    std::thread([&] {
        for (int call = 0; call < kCalls; ++call)
            result = Director::getInstance().java().callStatic(method, arguments);
    }).join();
    return result ? android::toJavaString(*env, javaResult<std::string>(result)) : nullptr;
}

}  // extern "C"
