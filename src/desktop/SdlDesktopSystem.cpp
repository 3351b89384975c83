#include "desktop/SdlDesktopSystem.h"

#include <thread>

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace marevane::desktop {

bool SdlDesktopSystem::copyToClipboard(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

// Not SDL_OpenURL, which reports success even when there is no opener.
bool SdlDesktopSystem::openInBrowser(const std::string& address) {
    std::string opener = "xdg-open";
    std::string link = address;
    char* const arguments[] = {opener.data(), link.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments, environ) != 0) return false;
    // The opener may run for as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

void SdlDesktopSystem::quit() {
    SDL_Event event{.type = SDL_QUIT};
    SDL_PushEvent(&event);
}

}  // namespace marevane::desktop
