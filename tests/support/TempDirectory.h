#pragma once

#include <string>

namespace marevane::test {

/// A new, empty directory that is removed with all it holds.
class TempDirectory {
public:
    TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;
    ~TempDirectory();

    /// Ends with a separator.
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace marevane::test
