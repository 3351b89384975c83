/*
 * Reads a property list that cuts one texture into named frames, and looks those frames up by
 * name. Each frame shares the texture and keeps its rectangle in pixels and its size in points.
 * The texture is loaded first, so a sheet without its picture adds nothing.
 */
#include "engine/graphics/SpriteFrameCache.h"

#include <cstdio>

#include <pugixml.hpp>

#include "engine/app/Director.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

/// In a property list, a dictionary's value is the element after its key.
pugi::xml_node member(pugi::xml_node dictionary, std::string_view name) {
    for (const pugi::xml_node key : dictionary.children("key")) {
        if (name == key.child_value()) return key.next_sibling();
    }
    return {};
}

std::optional<Rect> parseRect(const char* text) {
    Rect rect;
    // An empty text, which a missing entry yields, stores no number and so gives nothing.
    const int fields = std::sscanf(text, "{{%f,%f},{%f,%f}}", &rect.origin.x, &rect.origin.y,
                                   &rect.size.width, &rect.size.height);
    return fields == 4 ? std::optional(rect) : std::nullopt;
}

}  // namespace

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& picture) {
    const Ref<Texture> texture = Texture::load(picture);
    if (!texture) return;

    pugi::xml_document document;
    if (!document.load_file(Director::getInstance().files().fullPathForFilename(plist).c_str())) {
        logWarning("The sprite sheet \"{}\" is missing or damaged", plist);
        return;
    }

    const pugi::xml_node root = document.child("plist").child("dict");
    const float stated = member(member(root, "metadata"), "pixelsPerPoint").text().as_float();
    // A missing or zero entry falls back to the texture's density. At 2, a frame of 64 by 32
    // pixels shows at 32 by 16 points.
    const float density = stated > 0 ? stated : texture->getPixelsPerPoint();
    const pugi::xml_node frames = member(root, "frames");
    for (const pugi::xml_node name : frames.children("key")) {
        if (const auto pixels = parseRect(member(name.next_sibling(), "frame").child_value())) {
            const Size size{pixels->size.width / density, pixels->size.height / density};
            // A name that is already there gets the new frame, also for those who hold a pointer
            // to it.
            frames_[name.child_value()] = {texture, *pixels, size};
        }
    }
}

const SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    const auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : &found->second;
}

}  // namespace engine
