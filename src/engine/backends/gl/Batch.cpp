/*
 * Gathers triangles in window pixels and draws them together, after setting the program, texture,
 * blending, scissor, stencil and depth that the current state asks for. beginFrame comes first in
 * a frame, a change of state flushes what was gathered under the old one, and a last flush is
 * needed for the rest. The stencil buffer serves the clips, and the depth buffer keeps a coat from
 * painting a pixel twice.
 */
#include "engine/backends/gl/Batch.h"

#include <GLES2/gl2.h>

namespace engine::gl {
namespace {

/// Each coat lies this much nearer than the last; any depth buffer tells them apart.
constexpr float kCoatDepth = 1.0f / 4096;

void setEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

// glClear obeys the scissor box, so the test is off during the clear and on again for the drawing
// that follows.
void clearWindow(GLbitfield buffers) {
    glDisable(GL_SCISSOR_TEST);
    glClear(buffers);
    glEnable(GL_SCISSOR_TEST);
}

GLenum stencilOperation(Region::Count change) {
    return change == Region::Count::Keep ? GL_KEEP : change == Region::Count::Raise ? GL_INCR : GL_DECR;
}

}  // namespace

void Batch::beginFrame(Size pixels) {
    pixels_ = pixels;
    coats_ = 0;
    masksCleared_ = false;

    glViewport(0, 0, static_cast<GLsizei>(pixels.width), static_cast<GLsizei>(pixels.height));
    glDisable(GL_DITHER);
    // Colours come premultiplied, so the source is added unscaled and only the target is dimmed by
    // the source's alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
    clearWindow(GL_COLOR_BUFFER_BIT);
    for (const Attribute attribute : {kPosition, kCoordinates, kColor}) glEnableVertexAttribArray(attribute);
}

void Batch::addRect(const Rect& area, const Affine& toPixels, Color color, const Rect& texture) {
    addQuad({toPixels.apply({area.minX(), area.minY()}), color, {texture.minX(), texture.minY()}},
            {toPixels.apply({area.maxX(), area.minY()}), color, {texture.maxX(), texture.minY()}},
            {toPixels.apply({area.maxX(), area.maxY()}), color, {texture.maxX(), texture.maxY()}},
            {toPixels.apply({area.minX(), area.maxY()}), color, {texture.minX(), texture.maxY()}});
}

// A coat can go on only while the current state still carries it. With coat 3 in the state, the
// same colour gets 3 again and another colour gets 4. After a drawing without a coat, even the
// same colour gets a new one, so that it can cover what came between.
int Batch::coatFor(Color color) {
    const bool underWay = coats_ > 0 && state_.coat == coats_ && coatColor_ == color;
    coatColor_ = color;
    return underWay ? coats_ : ++coats_;
}

void Batch::flush() {
    if (vertices_.empty()) return;
    applyState();

    // Pixels become clip space, which runs from -1 to 1: in a window 800 wide, x = 600 gives 600 /
    // 400 - 1 = 0.5.
    const Vec2 half = pixels_.center();
    for (Vertex& vertex : vertices_) {
        vertex.position = {vertex.position.x / half.x - 1, vertex.position.y / half.y - 1};
    }
    // The pointers lead into the vector's own memory, which GL reads during the draw call, so the
    // vector is cleared only after it.
    const Vertex& first = vertices_.front();
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(kCoordinates, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.coordinates);
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    vertices_.clear();
}

void Batch::applyState() {
    const Region& region = state_.region;
    const bool stencilled = region.stencilCount > 0 || region.change != Region::Count::Keep;
    const bool coated = state_.coat > 0;
    // The clear happens once a frame, before the first use. A second one would wipe the counts of
    // clips that are still in force.
    if ((stencilled || coated) && !masksCleared_) {
        clearWindow(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        masksCleared_ = true;
    }

    programs_.use(state_.shader);
    glBindTexture(GL_TEXTURE_2D, state_.texture);
    setEnabled(GL_BLEND, state_.blend);
    glScissor(region.box.left, region.box.bottom, region.box.width(), region.box.height());

    setEnabled(GL_STENCIL_TEST, stencilled);
    if (stencilled) {
        glStencilFunc(GL_EQUAL, region.stencilCount, ~0U);
        // The count changes only where a pixel passes both the stencil and the depth test.
        glStencilOp(GL_KEEP, GL_KEEP, stencilOperation(region.change));
    }

    setEnabled(GL_DEPTH_TEST, coated);
    if (coated) {
        // The range is squeezed to one depth for the whole coat: 1 - 1/4096 for the first, 1 -
        // 2/4096 for the second. Under GL's default less-than test a later coat covers earlier
        // ones, but fails where it has itself already painted.
        const float depth = 1 - static_cast<float>(state_.coat) * kCoatDepth;
        glDepthRangef(depth, depth);
    }
}

}  // namespace engine::gl
