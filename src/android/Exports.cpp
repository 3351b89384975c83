// Everything that Java can call. A native method may be static or not: its second argument is unused,
// except by `launch`.

#include <jni.h>

#include "android/GameHost.h"
#include "android/JniBridge.h"
#include "android/JniText.h"
#include "framework/platform/FacebookCustom.h"
#include "framework/platform/NDKHelper.h"
#include "framework/platform/NativeAlert.h"
#include "framework/platform/SocialKit.h"

using namespace marevane;
using android::fromJavaString;

namespace {

android::GameHost& host() {
    return android::GameHost::getInstance();
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM*, void*) {
    // Makes the host, with its application object, while the library loads and before any other
    // native method can run.
    host();
    return JNI_VERSION_1_6;
}

// The engine's life: static methods, all called on one thread. There is no display, sound or network.

JNIEXPORT jboolean JNICALL Java_korvasoft_KVLibs_KVGameHost_launch(JNIEnv* env, jclass hostClass,
                                                                   jstring resourceDirectory,
                                                                   jstring writableDirectory,
                                                                   jstring languageCode, jint width,
                                                                   jint height) {
    // Refused before anything is built. Java gets the same answer as when the game runs already.
    if (width <= 0 || height <= 0) return JNI_FALSE;
    // The strings are copied, since Java's references to them end with this call. The bridge is
    // made from the calling thread's `env` and finds its class loader through `hostClass`. Replies
    // are accepted from just before the application starts, so Java may answer while this call
    // still runs.
    return host().launch({.java = std::make_shared<android::JniBridge>(*env, hostClass),
                          .resourceDirectory = fromJavaString(*env, resourceDirectory),
                          .writableDirectory = fromJavaString(*env, writableDirectory),
                          .languageCode = fromJavaString(*env, languageCode)},
                         {static_cast<float>(width), static_cast<float>(height)});
}

JNIEXPORT void JNICALL Java_korvasoft_KVLibs_KVGameHost_step(JNIEnv*, jclass, jfloat seconds) {
    // The host cuts long frames: after a stall of 2 seconds the game moves on by 0.25. Without a
    // running game nothing happens.
    host().step(seconds);
}

JNIEXPORT void JNICALL Java_korvasoft_KVLibs_KVGameHost_enterBackground(JNIEnv*, jclass) {
    host().enterBackground();
}

JNIEXPORT void JNICALL Java_korvasoft_KVLibs_KVGameHost_enterForeground(JNIEnv*, jclass) {
    host().enterForeground();
}

JNIEXPORT void JNICALL Java_korvasoft_KVLibs_KVGameHost_end(JNIEnv*, jclass) {
    // Saves before it stops. A second call finds no game and saves nothing.
    host().end();
}

// Replies, on any thread.

JNIEXPORT void JNICALL Java_com_korvasoft_classes_AndroidNDKHelper_CPPNativeCallHandler(JNIEnv* env, jobject,
                                                                                        jstring json) {
    // The text is converted inside the callback, so a reply that comes while no game runs costs
    // nothing. Capturing by reference is fine because `receive` runs the callback on this thread,
    // before it returns, and `env` is valid only here. The host's lock is held meanwhile and is
    // not recursive: a handler must not lead back into `receive` or end the game on the same
    // thread.
    host().receive([&] { NDKHelper::receive(fromJavaString(*env, json)); });
}

JNIEXPORT void JNICALL Java_korvasoft_KVLibs_NativeAlertDialog_alertDidDismiss(JNIEnv* env, jobject,
                                                                               jstring alertId,
                                                                               jint buttonIndex) {
    host().receive([&] { NativeAlert::receiveDismissal(fromJavaString(*env, alertId), buttonIndex); });
}

JNIEXPORT void JNICALL Java_korvasoft_KVLibs_KVNativeUtils_onGameRequestSuccess(JNIEnv* env, jobject,
                                                                                jstring result) {
    host().receive([&] { FacebookCustom::receiveSuccess(fromJavaString(*env, result)); });
}

JNIEXPORT void JNICALL Java_korvasoft_KVLibs_KVNativeUtils_onGameRequestFailed(JNIEnv*, jobject) {
    // Failure and cancellation carry no text, so the handler is passed on directly and `env` is
    // not needed.
    host().receive(FacebookCustom::receiveFailure);
}

JNIEXPORT void JNICALL Java_korvasoft_KVLibs_KVNativeUtils_onGameRequestCancel(JNIEnv*, jobject) {
    host().receive(FacebookCustom::receiveCancellation);
}

JNIEXPORT void JNICALL Java_korvasoft_KVLibs_KVSocialKit_onLoginResult(JNIEnv* env, jobject,
                                                                       jboolean loggedIn, jstring message) {
    host().receive([&] { SocialKit::receiveLoginResult(loggedIn, fromJavaString(*env, message)); });
}

JNIEXPORT void JNICALL Java_korvasoft_KVLibs_KVSocialKit_onAnswer(JNIEnv* env, jobject, jstring tag,
                                                                  jstring answer) {
    // Both strings are converted under the same lock, so the game cannot end between the tag and
    // its answer.
    host().receive(
        [&] { SocialKit::receiveAnswer(fromJavaString(*env, tag), fromJavaString(*env, answer)); });
}

}  // extern "C"
