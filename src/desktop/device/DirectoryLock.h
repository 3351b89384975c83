#pragma once

#include <string>

namespace marevane::desktop {

/// Keeps other copies of the game out of a directory. The system drops the lock with the process, so a
/// crash leaves none behind.
class DirectoryLock {
public:
    /// Throws `std::runtime_error` when another copy holds the lock, or it cannot be taken.
    explicit DirectoryLock(const std::string& directory);
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;
    ~DirectoryLock();

private:
    int file_;
};

}  // namespace marevane::desktop
