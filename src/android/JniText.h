#pragma once

#include <string>
#include <string_view>

#include <jni.h>

/// Texts cross as UTF-16. JNI's own "UTF" functions use a variant of UTF-8 that garbles the zero byte and
/// every character beyond U+FFFF. Malformed text becomes replacement characters.
namespace marevane::android {

/// A local reference; null, with an exception pending, when the VM is out of memory.
jstring toJavaString(JNIEnv& env, std::string_view utf8);

/// Empty for null.
std::string fromJavaString(JNIEnv& env, jstring text);

}  // namespace marevane::android
