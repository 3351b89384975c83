#pragma once

#include <map>
#include <string>

#include "engine/core/Singleton.h"
#include "engine/graphics/Texture.h"

namespace engine {

/// The named frames of sprite sheets.
class SpriteFrameCache : public Singleton<SpriteFrameCache> {
public:
    void addSpriteFramesWithFile(const std::string& plist, const std::string& picture);

    /// Null, without a log line, when there is no such frame.
    const SpriteFrame* getSpriteFrameByName(const std::string& name) const;

private:
    std::map<std::string, SpriteFrame> frames_;
};

}  // namespace engine
