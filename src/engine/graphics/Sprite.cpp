/*
 * Keeps one frame, a texture with a pixel rectangle and a size in points, and hands it to the
 * renderer with a tint. Files, textures and frame names are resolved to such a frame and pass
 * through `show`, which replaces frame, name and content size together. `setTextureRect` changes
 * the rectangle and size of the current frame and leaves the name alone.
 */
#include "engine/graphics/Sprite.h"

#include "engine/graphics/Renderer.h"

namespace engine {

Ref<Sprite> Sprite::create(const std::string& file) {
    auto sprite = make<Sprite>();
    sprite->setTexture(file);
    return sprite;
}

Ref<Sprite> Sprite::createWithSpriteFrameName(const std::string& name) {
    auto sprite = make<Sprite>();
    sprite->setSpriteFrame(name);
    return sprite;
}

Sprite::Sprite() {
    setAnchorPoint(kAnchorCenter);
}

void Sprite::setTexture(const std::string& file) {
    setTexture(Texture::load(file));
}

void Sprite::setTexture(Ref<Texture> texture) {
    if (!texture) return show({}, {});
    // This reference outlives the move below, because the new frame then holds the texture.
    const Texture& picture = *texture;
    show({std::move(texture), {{}, picture.getPixelSize()}, picture.getContentSize()}, picture.getName());
}

void Sprite::setSpriteFrame(const std::string& name) {
    const SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(name);
    if (!frame) return show({}, {});
    show(*frame, name);
}

void Sprite::setTextureRect(Rect rect) {
    // At 2 pixels per point, 10 by 20 points at (5, 0) become 20 by 40 pixels at (10, 0).
    const float density = frame_.texture ? frame_.texture->getPixelsPerPoint() : 1;
    frame_.pixels = {rect.origin * density, {rect.size.width * density, rect.size.height * density}};
    frame_.size = rect.size;
    setContentSize(rect.size);
}

void Sprite::draw(Renderer& renderer, const Affine& nodeToWorld, float opacity) {
    const Color tint = withOpacity(getColor(), opacity);
    if (frame_.texture && tint.a > 0) renderer.drawPicture(frame_, nodeToWorld, tint);
}

void Sprite::show(SpriteFrame frame, std::string name) {
    frame_ = std::move(frame);
    pictureName_ = std::move(name);
    setContentSize(frame_.size);
}

}  // namespace engine
