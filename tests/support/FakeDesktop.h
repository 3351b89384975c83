#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/services/DesktopSystem.h"
#include "support/TestEngine.h"

namespace marevane::test {

/// The desktop's real stand-ins on a computer that only takes notes. "desktop/services/PhoneServices.h"
/// lists the names of the dialogs and of their buttons.
class FakeDesktop : public desktop::DesktopSystem {
public:
    /// Call it before the game launches. The table keeps the desktop alive.
    static std::shared_ptr<FakeDesktop> install(engine::JavaMethodTable& java);

    bool copyToClipboard(const std::string& text) override;
    bool openInBrowser(const std::string& address) override;
    void quit() override { hasQuit = true; }

    std::string clipboard;
    std::vector<std::string> openedLinks;
    bool hasBrowser = true;
    bool hasQuit = false;
};

/// The name of the front-most dialog; empty when none is open.
std::string openDialog();
/// Every text of the front-most dialog, one a line.
std::string dialogText();
/// Taps a button of the front-most dialog and lets the answer reach the game. False when there is none of
/// that name.
bool tapDialogButton(TestEngine& engine, std::string_view name);

}  // namespace marevane::test
