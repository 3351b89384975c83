#include "framework/platform/NativeUtils.h"

#include "engine/app/Director.h"
#include "framework/platform/JavaService.h"
#include "framework/services/Utils.h"

namespace marevane {

using namespace engine;

namespace {

std::string askText(const char* method) {
    return javaResult<std::string>(kNativeUtilsService.call(method, NativeUtils::kTextSignature));
}

std::string askDirectory(const char* method) {
    std::string directory = askText(method);
    if (directory.empty()) directory = Director::getInstance().files().getWritablePath();
    return directory;
}

}  // namespace

std::string NativeUtils::getCachePath() {
    return askDirectory("getCachePath");
}

std::string NativeUtils::getWritablePathNotBackedUp() {
    return askDirectory("getWritablePathNotBackedUp");
}

std::string NativeUtils::getPersistentId() {
    return Utils::toLower(askText("getPersistentId"));
}

std::string NativeUtils::getAdvertisingId() {
    return Utils::toLower(askText("getAdvertisingId"));
}

std::string NativeUtils::getCountryCode() {
    return Utils::toLower(askText("getCountry"));
}

std::string NativeUtils::getTimeZone() {
    return askText("getTimeZone");
}

std::string NativeUtils::getDeviceModel() {
    return askText("getDeviceModel");
}

std::string NativeUtils::getAppVersion() {
    return askText("getAppVersion");
}

std::string NativeUtils::getAppVersionCode() {
    return askText("getAppVersionCode");
}

std::string NativeUtils::getOSVersion() {
    return askText("getOSVersion");
}

bool NativeUtils::safeWriteToFile(const std::string& content, const std::string& path) {
    return javaResult<bool>(kNativeUtilsService.call("safeWriteToFile", kWriteSignature, {content, path}));
}

}  // namespace marevane
