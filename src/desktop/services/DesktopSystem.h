#pragma once

#include <string>

namespace marevane::desktop {

/// What the stand-ins need of the computer they run on. No operation waits.
class DesktopSystem {
public:
    virtual ~DesktopSystem() = default;

    virtual bool copyToClipboard(const std::string& text) = 0;
    /// False when there is no browser to start.
    virtual bool openInBrowser(const std::string& address) = 0;
    /// Ends the game after this frame.
    virtual void quit() = 0;
};

}  // namespace marevane::desktop
