#pragma once

#include <string>

#include "desktop/device/DataDirectories.h"
#include "desktop/device/DirectoryLock.h"
#include "desktop/device/Locale.h"

namespace engine {
class JavaMethodTable;
}

namespace marevane::desktop {

/// This computer in the part of the phone. It holds the data directory, so it must outlive the director.
class DesktopDevice {
public:
    /// `root` is empty for the user's own directories. Throws `std::runtime_error`, with a message for the
    /// player, when they cannot be written or another copy of the game is using them.
    explicit DesktopDevice(const std::string& root);

    const DataDirectories& directories() const { return directories_; }
    const Locale& locale() const { return locale_; }

    /// Defines the Java utility class that `NativeUtils` calls.
    void install(engine::JavaMethodTable& java) const;

private:
    DataDirectories directories_;
    DirectoryLock lock_;
    std::string persistentId_;
    Locale locale_ = Locale::current();
};

}  // namespace marevane::desktop
