/*
 * Plays the phone towards the game. Construction prepares the data directories, locks them and
 * then reads or makes the device id, in the order in which the class declares its members, so a
 * moved declaration would change that order. install() then publishes the collected facts, and a
 * file write, as methods of one Java service.
 */
#include "desktop/device/DesktopDevice.h"

#include <array>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include <sys/utsname.h>
#include <unistd.h>

#include "desktop/services/JavaMethods.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "framework/platform/NativeUtils.h"
#include "framework/services/Utils.h"

namespace marevane::desktop {

using namespace engine;

namespace {

constexpr std::size_t kIdBytes = 16;

/// The id is all that logs a device in to the backend. So it comes from the system, never from the game's
/// seed, and only its owner may read the file, also one that was copied in from elsewhere.
std::string loadOrCreateId(const std::string& path) {
    std::string id = FileUtils::getStringFromFile(path);
    // A file with nothing but white space counts as missing. Either way id is empty after this
    // block, so the digits below are appended to nothing.
    if (!Utils::trim_inplace(id).empty()) {
        std::error_code error;
        std::filesystem::permissions(
            path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, error);
        if (error) logWarning("Others may read {}: {}", path, error.message());
        return id;
    }

    std::array<char, kIdBytes> bytes{};
    if (::getentropy(bytes.data(), bytes.size()) != 0) throw std::runtime_error("cannot make a device id");
    for (const char byte : bytes) id += Utils::char2hex(byte);
    // An id that was not stored would be replaced by another at the next start, so a failed write
    // ends the construction.
    if (!FileUtils::writeAtomically(path, id + "\n")) throw std::runtime_error("cannot write " + path);
    return id;
}

}  // namespace

// The lock comes before the id, so two copies that start for the first time together cannot each
// write one.
DesktopDevice::DesktopDevice(const std::string& root)
    : directories_(DataDirectories::prepare(root)),
      lock_(directories_.data),
      persistentId_(loadOrCreateId(directories_.state + "device-id")) {}

void DesktopDevice::install(JavaMethodTable& java) const {
    defineInstance(java, kNativeUtilsService);

    utsname system{};
    ::uname(&system);
    const std::pair<const char*, std::string> facts[] = {
        {"getCachePath", directories_.cache},
        {"getWritablePathNotBackedUp", directories_.state},
        {"getPersistentId", persistentId_},
        {"getAdvertisingId", ""},  // A desktop has none.
        {"getTimeZone", currentTimeZone()},
        {"getCountry", locale_.country},
        {"getDeviceModel", std::string(system.sysname) + " " + system.machine},
        {"getAppVersion", MAREVANE_VERSION},
        {"getAppVersionCode", MAREVANE_VERSION_CODE},
        {"getOSVersion", system.release},
    };
    for (const auto& [name, fact] : facts) {
        // Each handler owns a copy of its text, since the array ends with this call.
        java.define(kNativeUtilsService.method(name, NativeUtils::kTextSignature),
                    [text = fact](const JavaArguments&) { return text; });
    }

    java.define(kNativeUtilsService.method("safeWriteToFile", NativeUtils::kWriteSignature),
                [](const JavaArguments& arguments) {
                    // The Java method passes the text first and the path second, the reverse of
                    // writeAtomically().
                    return FileUtils::writeAtomically(textArgument(arguments, 1), textArgument(arguments, 0));
                });
}

}  // namespace marevane::desktop
