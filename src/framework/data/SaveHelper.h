#pragma once

#include <string>
#include <string_view>

#include <json/value.h>

namespace marevane {

/// Any other value counts as `Writable`.
enum class FileLocation { Writable = 0, Resources = 1, Cache = 3, NotBackedUp = 4 };

/// Turns file names into paths, and reads and writes the files. Resources are never changed. Nothing
/// throws; once `Settings` exists, any thread may call.
class SaveHelper {
public:
    static std::string getPathForFileInLocation(const std::string& name, FileLocation location);

    /// Empty when the file cannot be read.
    static std::string getStringFromFile(const std::string& name, FileLocation location);
    /// Null for a missing or empty file; of a malformed one, what comes before the fault.
    static Json::Value getJsonValueFromFile(const std::string& name, FileLocation location);
    /// Null when the file is missing, damaged, altered or hashed under another key.
    static Json::Value getHashedJsonValueFromFile(const std::string& name, FileLocation location);

    // Each is false when the write failed. A null value is not written, which is no failure.
    static bool writeStringToFile(const std::string& text, const std::string& name, FileLocation location);
    static bool saveJsonValueToFile(const Json::Value& value, const std::string& name, FileLocation location);
    /// Writes {"data": the value as text, "hash": `getHashForKeyValue` of the save key and that text}.
    static bool saveHashedJsonValueToFile(const Json::Value& value, const std::string& name,
                                          FileLocation location);

    static void deleteFile(const std::string& name, FileLocation location);
    /// Renames the file, if there is one, to the first free name of "<name>.refused-1", "-2" and so on.
    static void setFileAside(const std::string& name, FileLocation location);

    /// Covers the first 102,399 bytes of key and value together. Stored files depend on that cut.
    static std::string getHashForKeyValue(std::string_view key, std::string_view value);
    static std::string getHashForIntWithKey(int number, std::string_view key);
    /// Of the text up to its first zero byte, as 40 upper-case hexadecimal digits.
    static std::string getSHA1(const std::string& text);
};

}  // namespace marevane
