/*
 * Replaces the write, fsync, close and rename calls with wrappers that share one countdown and
 * make a single call fail with a full-disk error. A `FailingDisk` arms the countdown when built
 * and disarms it when destroyed. At other times the calls pass straight through.
 */
#include "saving/FailingDisk.h"

#include <algorithm>
#include <atomic>
#include <cerrno>

#include <unistd.h>

namespace {

constexpr std::size_t kShortWrite = 200;

/// Negative when no failure is to come.
std::atomic<int> callsLeft = -1;

bool failsNow() {
    // From 2, two calls pass and the third fails. That call leaves the counter at -1, so later
    // calls succeed again.
    if (callsLeft < 0 || callsLeft-- > 0) return false;
    errno = ENOSPC;
    return true;
}

}  // namespace

// The linker's --wrap option fixes these names.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {

ssize_t __real_write(int file, const void* bytes, std::size_t count);
int __real_fsync(int file);
int __real_close(int file);
int __real_rename(const char* from, const char* to);

ssize_t __wrap_write(int file, const void* bytes, std::size_t count) {
    if (callsLeft >= 0) count = std::min(count, kShortWrite);
    return failsNow() ? -1 : __real_write(file, bytes, count);
}

int __wrap_fsync(int file) {
    return failsNow() ? -1 : __real_fsync(file);
}

int __wrap_close(int file) {
    // The descriptor is really closed first, so a reported failure does not leak it.
    const int result = __real_close(file);
    return failsNow() ? -1 : result;
}

int __wrap_rename(const char* from, const char* to) {
    return failsNow() ? -1 : __real_rename(from, to);
}
}
// NOLINTEND(bugprone-reserved-identifier)

namespace marevane::test {

FailingDisk::FailingDisk(int callsBeforeFailure) {
    callsLeft = callsBeforeFailure;
}

FailingDisk::~FailingDisk() {
    callsLeft = -1;
}

bool FailingDisk::hasFailed() const {
    return callsLeft < 0;
}

}  // namespace marevane::test
