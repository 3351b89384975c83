#pragma once

#include "desktop/services/DesktopSystem.h"

namespace marevane::desktop {

/// The real desktop. It needs the game's window to be open.
class SdlDesktopSystem final : public DesktopSystem {
public:
    bool copyToClipboard(const std::string& text) override;
    bool openInBrowser(const std::string& address) override;
    void quit() override;
};

}  // namespace marevane::desktop
