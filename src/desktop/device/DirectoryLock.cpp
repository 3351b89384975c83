/*
 * Holds an exclusive flock on a file in the directory, whose name must end in a slash, for as long
 * as the object keeps the descriptor open.
 */
#include "desktop/device/DirectoryLock.h"

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace marevane::desktop {

DirectoryLock::DirectoryLock(const std::string& directory)
    : file_(::open((directory + "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
    if (file_ >= 0 && ::flock(file_, LOCK_EX | LOCK_NB) == 0) return;

    // Saved first, because close() may overwrite errno.
    const int error = errno;
    if (file_ >= 0) ::close(file_);
    if (error == EWOULDBLOCK) throw std::runtime_error("another copy of the game is using " + directory);
    throw std::system_error(error, std::generic_category(), "cannot lock " + directory);
}

DirectoryLock::~DirectoryLock() {
    ::close(file_);
}

}  // namespace marevane::desktop
