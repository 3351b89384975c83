#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "engine/java/JavaMethodTable.h"

namespace marevane::test {

/// The Java utility class of a phone. Every directory is the engine's writable one, and files are really
/// written. Change the texts on the engine thread, at any time.
struct FakeDevice {
    /// Call it before the first save. The table keeps the device alive.
    static std::shared_ptr<FakeDevice> install(engine::JavaMethodTable& java,
                                               std::string persistentId = "device-1");

    std::string persistentId;
    std::string advertisingId = "advert-1";
    std::string country = "IT";
    std::string timeZone = "Europe/Rome";
    std::string model = "Test Phone";
    std::string appVersion = "1.0";
    std::string appVersionCode = "1";
    std::string osVersion = "10";

    std::atomic<bool> failWrites = false;
    std::atomic<int> filesWritten = 0;
};

}  // namespace marevane::test
