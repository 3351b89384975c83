#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Where the app's files are, and plain operations on files. Nothing throws; any thread may call.
class FileUtils {
public:
    FileUtils(std::string resourceDirectory, std::string writableDirectory);

    /// Ends with a separator.
    const std::string& getWritablePath() const { return writableDirectory_; }

    /// The path of a resource, whether or not it exists. An absolute path is returned unchanged.
    std::string fullPathForFilename(std::string_view name) const;

    static bool isFileExist(const std::string& path);
    static bool isDirectoryExist(const std::string& path);
    /// Makes the parents too. True when the directory exists afterwards.
    static bool createDirectory(const std::string& path);
    static bool removeFile(const std::string& path);
    /// Every byte of the file; empty when it cannot be read.
    static std::string getStringFromFile(const std::string& path);

    /// Writes a temporary file, syncs it and renames it, so that whatever happens the path holds either
    /// the old bytes or the new. Only the owner may read the file.
    static bool writeAtomically(const std::string& path, std::string_view bytes);

    /// The "resources" folder beside the folder of the running executable.
    static std::string resourcesBesideExecutable();

private:
    std::string resourceDirectory_;
    std::string writableDirectory_;
};

}  // namespace engine
