#pragma once

#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Geometry.h"

struct SDL_Window;

namespace engine {

struct WindowOptions {
    enum class Mode { Windowed, Fullscreen, Offscreen };

    std::string title;
    Size size;
    Mode mode = Mode::Windowed;
    GLContextAttributes attributes{8, 8, 8, 8, 24, 8};
};

/// A window with an OpenGL ES 2 context, which is current on the thread that made it.
class GlWindow {
public:
    /// Throws `std::runtime_error`, with a line for the user, when there is no display or no GL.
    explicit GlWindow(const WindowOptions& options);

    Size getPixelSize() const;
    /// From the pointer's coordinates, which run down and may be coarser, to pixels with y up.
    Vec2 pointerToPixels(int x, int y) const;

    /// Shows what was drawn.
    void present();

private:
    struct VideoSystem {
        explicit VideoSystem(bool offscreen);
        VideoSystem(const VideoSystem&) = delete;
        VideoSystem& operator=(const VideoSystem&) = delete;
        ~VideoSystem();
    };

    VideoSystem video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
};

/// Maps the visible area onto the middle of a window, as large as it fits.
Affine letterbox(Size visible, Size pixels);

}  // namespace engine
