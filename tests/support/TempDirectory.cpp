/*
 * Creates a uniquely named directory under the system's temporary path and deletes it with the
 * object.
 */
#include "support/TempDirectory.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace marevane::test {

TempDirectory::TempDirectory() : path_(std::filesystem::temp_directory_path() / "marevane-XXXXXX") {
    // mkdtemp replaces the six X in place and needs them at the end, so the separator is added
    // afterwards.
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot create " + path_);
    path_ += '/';
}

TempDirectory::~TempDirectory() {
    std::error_code error;
    // With an error code a failed removal does not throw out of the destructor.
    std::filesystem::remove_all(path_, error);
}

}  // namespace marevane::test
