/*
 * Finds or makes the three directories the game writes to. Each comes from its XDG variable, else
 * from a folder below HOME, unless a root is given.
 */
#include "desktop/device/DataDirectories.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace marevane::desktop {
namespace {

namespace fs = std::filesystem;

/// The XDG rules ignore a variable that holds a relative path.
fs::path absolutePathIn(const char* variable) {
    const char* value = std::getenv(variable);
    // Unset, empty and relative values all give an empty path, which callers take as missing.
    return value && *value == '/' ? value : "";
}

fs::path xdgDirectory(const char* variable, const char* belowHome) {
    fs::path base = absolutePathIn(variable);
    if (base.empty()) {
        const fs::path home = absolutePathIn("HOME");
        if (home.empty()) throw std::runtime_error("HOME is not set: name a directory with --data-dir");
        base = home / belowHome;
    }
    return base / "marevane";
}

std::string made(const fs::path& directory) {
    std::error_code error;
    // True only for a directory made just now, so an existing one keeps its permissions. Errors
    // surface in the check below.
    if (fs::create_directories(directory, error)) fs::permissions(directory, fs::perms::owner_all, error);
    if (!fs::is_directory(directory, error)) {
        throw std::runtime_error("cannot create the directory " + directory.string());
    }
    // Appending an empty name adds the closing separator, so callers can append file names
    // directly.
    return fs::absolute(directory) / "";
}

}  // namespace

DataDirectories DataDirectories::prepare(const std::string& root) {
    if (!root.empty()) return {made(root), made(root + "/state"), made(root + "/cache")};
    return {made(xdgDirectory("XDG_DATA_HOME", ".local/share")),
            made(xdgDirectory("XDG_STATE_HOME", ".local/state")),
            made(xdgDirectory("XDG_CACHE_HOME", ".cache"))};
}

}  // namespace marevane::desktop
