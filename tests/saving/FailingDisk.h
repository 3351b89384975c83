#pragma once

namespace marevane::test {

/// While it lives, one of the coming write, fsync, close and rename calls fails as on a full disk. Writes
/// also come up short, so that the disk can fill in the middle of a file.
class FailingDisk {
public:
    explicit FailingDisk(int callsBeforeFailure);
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;
    ~FailingDisk();

    bool hasFailed() const;
};

}  // namespace marevane::test
