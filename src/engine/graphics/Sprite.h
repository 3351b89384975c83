#pragma once

#include <string>

#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture tinted by the node's colour, anchored at its centre. Its content size is the picture's.
class Sprite : public Node {
public:
    /// Never null: a missing or damaged picture gives an empty sprite.
    static Ref<Sprite> create(const std::string& file);
    /// Never null: an unknown frame gives an empty sprite.
    static Ref<Sprite> createWithSpriteFrameName(const std::string& name);

    Sprite();

    /// Loads the picture and passes it to the other overload.
    virtual void setTexture(const std::string& file);
    virtual void setTexture(Ref<Texture> texture);
    const Ref<Texture>& getTexture() const { return frame_.texture; }
    /// The file or frame that is shown; empty for none.
    const std::string& getPictureName() const { return pictureName_; }

    /// An unknown frame leaves the sprite empty.
    void setSpriteFrame(const std::string& name);

    /// Shows this part of the picture, in points from its top-left corner, and takes its size. The edges
    /// stretch to fill a rectangle larger than the picture.
    void setTextureRect(Rect rect);

    const SpriteFrame& getSpriteFrame() const { return frame_; }

protected:
    void draw(Renderer& renderer, const Affine& nodeToWorld, float opacity) override;

private:
    void show(SpriteFrame frame, std::string name);

    SpriteFrame frame_;
    std::string pictureName_;
};

}  // namespace engine
