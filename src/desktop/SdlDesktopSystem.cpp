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
    // The browser may outlive the game: it gets none of the game's files and sockets.
    constexpr int kFirstUnsharedDescriptor = STDERR_FILENO + 1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, kFirstUnsharedDescriptor);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, opener.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) return false;
    // The opener may run for as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

void SdlDesktopSystem::quit() {
    SDL_Event event{.type = SDL_QUIT};
    SDL_PushEvent(&event);
}

}  // namespace marevane::desktop
