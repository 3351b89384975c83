/*
 * Maintains the nested clips of a frame and puts off stencil writes until a drawing needs them.
 * push chooses between a plain box and an unwritten stencil, prepare writes the pending stencils,
 * and pop takes back the count of a written one. Pushes and pops must pair up, since the number of
 * written clips has to match the counts in the buffer.
 */
#include "engine/backends/gl/ClipStack.h"

#include "engine/backends/gl/PicturePainter.h"
#include "engine/backends/gl/ShapePainter.h"

namespace engine::gl {

void ClipStack::beginFrame(const PixelBox& view) {
    clips_.assign(1, {view});
    written_ = 0;
}

void ClipStack::push(const Stencil& stencil, const Affine& toPixels) {
    const Rect bounds =
        toPixels.bounds(stencil.shapes ? stencil.shapes->bounds() : Rect{{}, stencil.picture->size});
    const PixelBox reach = box().within(bounds, kFeather);
    // A clip that lets nothing through needs no stencil either. The plain box leaves out the
    // feather margin, which only soft edges need.
    if (reach.isEmpty() || isRectangle(stencil, toPixels)) {
        clips_.push_back({box().within(bounds)});
    } else {
        clips_.push_back({reach, Clip::Form::Unwritten, stencil, toPixels});
    }
}

void ClipStack::pop() {
    if (clips_.back().form == Clip::Form::Written) {
        // Redrawing the box invisibly lowers just the pixels that this clip let through. With two
        // clips written, pixels at 2 return to 1, and those at 1 fail the test and stay.
        batch_.setState({{box(), written_--, Region::Count::Lower}});
        batch_.addRect(box().rect(), {}, kTransparent);
    }
    clips_.pop_back();
}

void ClipStack::fill(const Rect& area, Color color) {
    const Clip& clip = clips_.back();
    const PixelBox filled = clip.box.within(area);
    if (filled.isEmpty() || color.a == 0) return;

    if (clip.form != Clip::Form::Unwritten) {
        batch_.setState({.region = prepare(), .blend = color.a != kOpaque});
        batch_.addRect(filled.rect(), {}, color);
        return;
    }

    // The colour is painted in the innermost stencil's own shape, so only the clips outside it
    // must be written, and this one stays unwritten.
    const Region region{filled, prepare(clips_.size() - 1).stencilCount};
    const Stencil& stencil = clip.stencil;
    if (stencil.shapes) {
        ShapePainter(batch_, clip.toPixels, region).paintSilhouette(*stencil.shapes, color);
    } else {
        PicturePainter(pictures_, *stencil.picture, clip.toPixels, stencil.alphaThreshold)
            .paint(batch_, region, color);
    }
}

// Works from the outside in, because each mark raises only pixels that passed all written clips
// before it: the first takes 0 to 1, the second 1 to 2.
Region ClipStack::prepare(std::size_t outermost) {
    for (Clip& clip : std::span(clips_).first(outermost)) {
        if (clip.form != Clip::Form::Unwritten) continue;
        clip.form = Clip::Form::Written;

        const Region region{clip.box, written_++, Region::Count::Raise};
        const Stencil& stencil = clip.stencil;
        if (stencil.shapes) {
            ShapePainter(batch_, clip.toPixels, region).mark(*stencil.shapes);
        } else {
            PicturePainter(pictures_, *stencil.picture, clip.toPixels, stencil.alphaThreshold)
                .mark(batch_, region);
        }
    }
    return {box(), written_};
}

// A turned rectangle cannot be a scissor box. A picture qualifies when its silhouette is white
// throughout, with nothing cut out.
bool ClipStack::isRectangle(const Stencil& stencil, const Affine& toPixels) {
    if (!isUpright(toPixels)) return false;
    if (stencil.shapes) return stencil.shapes->isRect();
    return PicturePainter(pictures_, *stencil.picture, toPixels, stencil.alphaThreshold).flatColor() ==
           kWhite;
}

}  // namespace engine::gl
