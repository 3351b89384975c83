/*
 * Turns a file name and a location into a path, and reads, writes, renames or removes what lies
 * there. Each layer rests on the one below: hashed JSON on plain JSON, plain JSON on text, text on
 * the path. The hashed pair wraps a value's text in an outer object beside a hash made with the
 * save key, and reading compares the two before it parses the inner text.
 */
#include "framework/data/SaveHelper.h"

#include <cstdio>

#include "engine/app/Director.h"
#include "engine/core/Log.h"
#include "framework/Settings.h"
#include "framework/data/Json.h"
#include "framework/platform/NativeUtils.h"
#include "framework/services/SHA1.h"

namespace marevane {

using namespace engine;

namespace {

constexpr std::size_t kMaxHashedBytes = 102'399;

std::string hashOfSavedText(std::string_view data) {
    return SaveHelper::getHashForKeyValue(Settings::getInstance().saveKey, data);
}

}  // namespace

std::string SaveHelper::getPathForFileInLocation(const std::string& name, FileLocation location) {
    const FileUtils& files = Director::getInstance().files();
    switch (location) {
        case FileLocation::Resources:
            return files.fullPathForFilename(name);
        case FileLocation::Cache:
            // The name is appended as it stands, here and in the cases below, so a directory text
            // has to end with its own separator.
            return NativeUtils::getCachePath() + name;
        case FileLocation::NotBackedUp:
            return NativeUtils::getWritablePathNotBackedUp() + name;
        default:
            return files.getWritablePath() + name;
    }
}

std::string SaveHelper::getStringFromFile(const std::string& name, FileLocation location) {
    return FileUtils::getStringFromFile(getPathForFileInLocation(name, location));
}

Json::Value SaveHelper::getJsonValueFromFile(const std::string& name, FileLocation location) {
    return json::parseLeniently(getStringFromFile(name, location));
}

Json::Value SaveHelper::getHashedJsonValueFromFile(const std::string& name, FileLocation location) {
    const Json::Value file = getJsonValueFromFile(name, location);
    const std::string data = json::asString(json::member(file, "data"));
    // The hash is checked over the stored text, before that text is parsed, so a mismatch never
    // yields a partly read value.
    if (json::asString(json::member(file, "hash")) != hashOfSavedText(data)) return {};
    return json::parseLeniently(data);
}

bool SaveHelper::writeStringToFile(const std::string& text, const std::string& name, FileLocation location) {
    if (location == FileLocation::Resources) return false;
    return NativeUtils::safeWriteToFile(text, getPathForFileInLocation(name, location));
}

bool SaveHelper::saveJsonValueToFile(const Json::Value& value, const std::string& name,
                                     FileLocation location) {
    return value.isNull() || writeStringToFile(json::write(value), name, location);
}

bool SaveHelper::saveHashedJsonValueToFile(const Json::Value& value, const std::string& name,
                                           FileLocation location) {
    if (value.isNull()) return true;
    const std::string data = json::write(value);
    Json::Value file;
    // The value goes in as a string, not as a nested object: reading must get back exactly the
    // characters that were hashed, whatever spacing or number format the writer uses.
    file["data"] = data;
    file["hash"] = hashOfSavedText(data);
    return saveJsonValueToFile(file, name, location);
}

void SaveHelper::deleteFile(const std::string& name, FileLocation location) {
    if (location != FileLocation::Resources) FileUtils::removeFile(getPathForFileInLocation(name, location));
}

void SaveHelper::setFileAside(const std::string& name, FileLocation location) {
    const std::string path = getPathForFileInLocation(name, location);
    if (location == FileLocation::Resources || !FileUtils::isFileExist(path)) return;

    std::string aside;
    int number = 0;
    // With "-1" and "-2" taken, the loop ends at "-3". A used name must be passed over, since a
    // rename may replace the file that has it.
    do {
        aside = fmt::format("{}.refused-{}", path, ++number);
    } while (FileUtils::isFileExist(aside));

    if (std::rename(path.c_str(), aside.c_str()) == 0) {
        logWarning("{} cannot be used and is kept as {}", path, aside);
    } else {
        logWarning("{} cannot be used, nor renamed to {}", path, aside);
    }
}

std::string SaveHelper::getHashForKeyValue(std::string_view key, std::string_view value) {
    std::string joined(key.substr(0, kMaxHashedBytes));
    // The key was cut first, so the subtraction cannot wrap below zero. A key of 9 bytes leaves
    // 102,390 for the value; one at the limit leaves none.
    joined += value.substr(0, kMaxHashedBytes - joined.size());
    return getSHA1(joined);
}

std::string SaveHelper::getHashForIntWithKey(int number, std::string_view key) {
    return getSHA1(fmt::format("{}{}", number, key));
}

std::string SaveHelper::getSHA1(const std::string& text) {
    SHA1 sha;
    sha << text.c_str();
    SHA1::Digest digest;
    if (!sha.Result(digest)) return {};
    std::string digits;
    // Padding to eight digits keeps the length fixed: the word 0xAB becomes "000000AB".
    for (const std::uint32_t word : digest) digits += fmt::format("{:08X}", word);
    return digits;
}

}  // namespace marevane
