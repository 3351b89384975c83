#pragma once

#include <future>
#include <memory>

#include "engine/backends/gl/ClipStack.h"
#include "engine/backends/gl/GlWindow.h"
#include "engine/backends/gl/GlyphAtlas.h"

namespace engine {

/// Draws into a window with OpenGL ES 2. It is made for software drivers, where the cost of a frame is the
/// number of pixels that are shaded.
class GlRenderer : public Renderer {
public:
    /// A large picture that is not decoded yet either misses a few frames or holds one up.
    enum class LatePictures { Skip, Await };

    explicit GlRenderer(std::shared_ptr<GlWindow> window, LatePictures latePictures = LatePictures::Skip)
        : window_(std::move(window)), latePictures_(latePictures) {}

    void beginFrame(Size visibleSize) override;
    void endScene() override;
    /// The host presents the frame.
    void endFrame() override;

    void drawPicture(const SpriteFrame& frame, const Affine& toWorld, Color tint) override;
    void drawShapes(const Shapes& shapes, const Affine& toWorld, float opacity) override;
    void drawText(const TextLayout& text, const Affine& toWorld, Color color, bool resizing) override;
    void pushClip(const Stencil& stencil) override;
    void popClip() override;
    void captureScreen(const std::string& path) override { capturePath_ = path; }

    /// Returns when every picture that has been in view is ready for the next frame.
    void awaitPictures() const { pictures_.awaitDecoding(); }

protected:
    /// What has been drawn so far, without the letterbox, bottom row first.
    Image readPixels();

private:
    bool isInView(const Rect& area, const Affine& toPixels, float margin = 0) const;
    void drawOutlines(const TextLayout& text, const Affine& toPixels, Color color, bool resizing);
    void warmUpDriver();

    std::shared_ptr<GlWindow> window_;  // First, since the others need its context to the end.
    gl::Batch batch_;
    gl::PictureStore pictures_{batch_};
    gl::GlyphAtlas glyphs_{batch_};
    gl::ClipStack clips_{batch_, pictures_};

    LatePictures latePictures_;
    Affine worldToPixels_;
    gl::PixelBox view_;
    std::uint64_t frames_ = 0;
    std::string capturePath_;
    std::future<void> capture_;  ///< Waits for the file when it is replaced or destroyed.
};

}  // namespace engine
