#include "support/FakeDevice.h"

#include "engine/core/FileUtils.h"
#include "framework/platform/JavaService.h"
#include "framework/platform/NativeUtils.h"

namespace marevane::test {

using namespace engine;

std::shared_ptr<FakeDevice> FakeDevice::install(JavaMethodTable& java, std::string persistentId) {
    auto device = std::make_shared<FakeDevice>();
    device->persistentId = std::move(persistentId);

    java.defineStatic(kNativeUtilsService.instanceGetter(),
                      [device](const JavaArguments&) { return JavaObject(device); });

    const auto defineText = [&](const char* name, std::string FakeDevice::*text) {
        java.define(kNativeUtilsService.method(name, NativeUtils::kTextSignature),
                    [device, text](const JavaArguments&) { return (*device).*text; });
    };
    defineText("getPersistentId", &FakeDevice::persistentId);
    defineText("getAdvertisingId", &FakeDevice::advertisingId);
    defineText("getCountry", &FakeDevice::country);
    defineText("getTimeZone", &FakeDevice::timeZone);
    defineText("getDeviceModel", &FakeDevice::model);
    defineText("getAppVersion", &FakeDevice::appVersion);
    defineText("getAppVersionCode", &FakeDevice::appVersionCode);
    defineText("getOSVersion", &FakeDevice::osVersion);

    java.define(kNativeUtilsService.method("safeWriteToFile", NativeUtils::kWriteSignature),
                [device](const JavaArguments& arguments) {
                    const auto& content = std::get<std::string>(arguments.at(0));
                    const auto& path = std::get<std::string>(arguments.at(1));
                    if (device->failWrites || !FileUtils::writeAtomically(path, content)) return false;
                    ++device->filesWritten;
                    return true;
                });
    return device;
}

}  // namespace marevane::test
