#pragma once

#include <vector>

#include "engine/backends/gl/PictureStore.h"
#include "engine/graphics/Renderer.h"

namespace engine::gl {

/// The nested clips, each in its cheapest form. An upright rectangle only narrows the scissor box. A flat
/// colour shows as the stencil itself, with smooth edges. The stencil buffer is written only when
/// something else is drawn; a pixel's count there is the number of written clips that let it through.
class ClipStack {
public:
    ClipStack(Batch& batch, PictureStore& pictures) : batch_(batch), pictures_(pictures) {}

    void beginFrame(const PixelBox& view);
    void push(const Stencil& stencil, const Affine& toPixels);
    void pop();

    /// Nothing outside it shows.
    const PixelBox& box() const { return clips_.back().box; }
    /// Makes every clip hold for what is drawn in the returned region.
    Region prepare() { return prepare(clips_.size()); }
    /// Paints a premultiplied colour over an upright area.
    void fill(const Rect& area, Color color);

private:
    struct Clip {
        enum class Form { Box, Unwritten, Written };

        PixelBox box;
        Form form = Form::Box;
        Stencil stencil;
        Affine toPixels;
    };

    Region prepare(std::size_t outermost);
    bool isRectangle(const Stencil& stencil, const Affine& toPixels);

    Batch& batch_;
    PictureStore& pictures_;
    std::vector<Clip> clips_;  ///< The first is the view.
    int written_ = 0;
};

}  // namespace engine::gl
