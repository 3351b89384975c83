#pragma once

#include <string>

#include "engine/core/FileUtils.h"
#include "framework/data/Json.h"

namespace marevane::test {

inline std::string resourcePath(const std::string& name) {
    return engine::FileUtils(engine::FileUtils::resourcesBesideExecutable(), "").fullPathForFilename(name);
}

/// Null when the file is missing or malformed.
inline Json::Value readDocument(const std::string& name) {
    return json::parse(engine::FileUtils::getStringFromFile(resourcePath(name)));
}

}  // namespace marevane::test
