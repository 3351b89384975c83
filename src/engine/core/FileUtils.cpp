/*
 * Builds resource paths and works on files through POSIX calls and std::filesystem, reporting
 * failure in the return value. The constructor ends both directories with a separator, so paths
 * are made by plain appending. An atomic write fills a temporary file beside the target, then
 * renames it over the target.
 */
#include "engine/core/FileUtils.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// An empty directory stays empty, so that names joined to it remain relative instead of starting
// at the root.
std::string withSeparator(std::string directory) {
    if (!directory.empty() && !directory.ends_with('/')) directory += '/';
    return directory;
}

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        // A write may take only part of the bytes, so the loop drops what was taken and goes on.
        // An interrupted call took nothing and is repeated.
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// Makes a rename survive a power cut. Not every file system can, and the file is whole either way.
void syncDirectoryOf(const std::string& path) {
    const int directory = ::open(fs::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0) return;
    ::fsync(directory);
    ::close(directory);
}

}  // namespace

FileUtils::FileUtils(std::string resourceDirectory, std::string writableDirectory)
    : resourceDirectory_(withSeparator(std::move(resourceDirectory))),
      writableDirectory_(withSeparator(std::move(writableDirectory))) {}

std::string FileUtils::fullPathForFilename(std::string_view name) const {
    return name.starts_with('/') ? std::string(name) : resourceDirectory_ + std::string(name);
}

bool FileUtils::isFileExist(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool FileUtils::isDirectoryExist(const std::string& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

bool FileUtils::createDirectory(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    // Asks again, because create_directories also returns false when the directory was already
    // there.
    return isDirectoryExist(path);
}

bool FileUtils::removeFile(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

std::string FileUtils::getStringFromFile(const std::string& path) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rbe"), std::fclose);
    if (!file) return {};

    std::string bytes;
    // The size only saves reallocations. The loop reads to the end even when it is wrong, as for
    // /proc files that report 0.
    if (struct stat status{}; fstat(fileno(file.get()), &status) == 0) bytes.reserve(status.st_size);
    std::array<char, BUFSIZ> block;
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), file.get())) {
        bytes.append(block.data(), count);
    }
    // fread returns 0 at the end and on an error alike; bytes read before an error are dropped.
    if (std::ferror(file.get())) return {};
    return bytes;
}

bool FileUtils::writeAtomically(const std::string& path, std::string_view bytes) {
    // One fixed name, so that a process killed here leaves nothing that the next write does not replace.
    const std::string temporary = path + ".tmp";
    removeFile(temporary);
    // O_EXCL refuses a path that exists, even a symbolic link, so the owner-only mode is set on a
    // new file.
    const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0) return false;

    // Synced before the rename, or a power cut could leave the final name on a file without its
    // bytes.
    const bool written = writeAll(file, bytes) && ::fsync(file) == 0;
    const bool closed = ::close(file) == 0;
    if (!written || !closed || ::rename(temporary.c_str(), path.c_str()) != 0) {
        removeFile(temporary);
        return false;
    }
    syncDirectoryOf(path);
    return true;
}

std::string FileUtils::resourcesBesideExecutable() {
    std::error_code error;
    // For /opt/app/bin/game this gives /opt/app/resources.
    return fs::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "resources";
}

}  // namespace engine
