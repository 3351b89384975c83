#pragma once

#include <string>

#include "engine/core/Singleton.h"

namespace marevane {

/// Facts about the device and the app, asked of the Java utility class anew on every call. Without that
/// class the directories are the engine's writable path and the other texts are empty. The operations
/// need no instance, so any thread may call them.
class NativeUtils : public engine::Singleton<NativeUtils> {
public:
    static constexpr const char* kTextSignature = "()Ljava/lang/String;";
    static constexpr const char* kWriteSignature = "(Ljava/lang/String;Ljava/lang/String;)Z";

    static std::string getCachePath();
    static std::string getWritablePathNotBackedUp();

    // In lower case.
    static std::string getPersistentId();
    static std::string getAdvertisingId();
    static std::string getCountryCode();

    static std::string getTimeZone();
    static std::string getDeviceModel();
    static std::string getAppVersion();
    static std::string getAppVersionCode();
    static std::string getOSVersion();

    /// Leaves the file either as it was or complete.
    static bool safeWriteToFile(const std::string& content, const std::string& path);
};

}  // namespace marevane
