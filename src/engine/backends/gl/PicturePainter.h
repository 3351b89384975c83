#pragma once

#include "engine/backends/gl/PictureStore.h"

namespace engine::gl {

/// Turns one placed sprite frame into triangles. It decodes the picture, so make one only for what is in
/// view, and use it before the next is made.
class PicturePainter {
public:
    /// With a threshold (0 to 1) it paints the picture's silhouette; at 1, its whole rectangle.
    PicturePainter(PictureStore& store, const SpriteFrame& frame, const Affine& toPixels,
                   std::optional<float> threshold = {});

    /// Set when all pixels are alike.
    std::optional<Color> flatColor() const { return picture_.flatColor; }

    /// `tint` is premultiplied.
    void paint(Batch& batch, const Region& region, Color tint) const;
    /// Changes the stencil count, and no colour, inside the silhouette.
    void mark(Batch& batch, const Region& region) const;

private:
    void addTriangles(Batch& batch, DrawState state, Color tint) const;

    const SpriteFrame& frame_;
    Affine toPixels_;
    int level_;
    const Picture& picture_;
};

}  // namespace engine::gl
