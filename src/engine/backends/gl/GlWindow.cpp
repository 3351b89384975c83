/*
 * Opens an SDL window with an OpenGL ES 2 context and converts between its coordinates. The order
 * is fixed: hints, the video subsystem, the context attributes, the window, then the context.
 * Members are destroyed in reverse, so the context goes before its window and the window before
 * the subsystem. A failure on the way throws, and the members already made release what they hold.
 */
#include "engine/backends/gl/GlWindow.h"

#include <algorithm>
#include <stdexcept>

#include <GLES2/gl2.h>
#include <SDL.h>

#ifdef __SANITIZE_ADDRESS__
/// Keeps the GL driver loaded. What its globals point to would otherwise be reported as leaked.
extern "C" [[gnu::visibility("default")]] int dlclose(void* /*library*/) {
    return 0;
}
#endif

namespace engine {
namespace {

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

/// An empty variable counts as none.
bool isSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

// SDL reads these when it creates the window and the context, so they have to be set before both.
void requestContext(const GLContextAttributes& bits) {
    const std::pair<SDL_GLattr, int> attributes[] = {
        {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
        {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
        {SDL_GL_CONTEXT_MINOR_VERSION, 0},  // SDL's default is 1, which some drivers refuse.
        {SDL_GL_RED_SIZE, bits.red},
        {SDL_GL_GREEN_SIZE, bits.green},
        {SDL_GL_BLUE_SIZE, bits.blue},
        {SDL_GL_ALPHA_SIZE, bits.alpha},
        {SDL_GL_DEPTH_SIZE, bits.depth},
        {SDL_GL_STENCIL_SIZE, bits.stencil},
    };
    for (const auto& [attribute, value] : attributes) SDL_GL_SetAttribute(attribute, value);
}

}  // namespace

GlWindow::VideoSystem::VideoSystem(bool offscreen) {
    // Left to itself, SDL falls back on a driver that shows nothing. A non-empty SDL_VIDEODRIVER still
    // overrides this; an empty one would hand the choice back to SDL.
    const char* displays = isSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm";
    // An override beats the environment variable, while a normal hint gives way to it. Offscreen
    // mode overrides even a variable that is set.
    const bool ours = offscreen || !isSet("SDL_VIDEODRIVER");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : displays,
                            ours ? SDL_HINT_OVERRIDE : SDL_HINT_NORMAL);
    // SIGINT and SIGTERM keep the process's own handling.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("there is no display to open a window on");
}

GlWindow::VideoSystem::~VideoSystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlWindow::GlWindow(const WindowOptions& options)
    : video_(options.mode == WindowOptions::Mode::Offscreen),
      window_(nullptr, SDL_DestroyWindow),
      context_(nullptr, SDL_GL_DeleteContext) {
    requestContext(options.attributes);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.mode == WindowOptions::Mode::Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(options.size.width),
                                   static_cast<int>(options.size.height), flags));
    if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
    // The context is null if either the window or the context could not be made, so one check
    // covers both.
    if (!context_) fail("OpenGL ES 2 is not available");
    SDL_GL_SetSwapInterval(1);
}

Size GlWindow::getPixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_.get(), &width, &height);
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

Vec2 GlWindow::pointerToPixels(int x, int y) const {
    int width = 0;
    SDL_GetWindowSize(window_.get(), &width, nullptr);
    const Size pixels = getPixelSize();
    // One density serves both axes. With 800 units across 1600 pixels it is 2, so in a window 1200
    // pixels high (10, 20) becomes (20, 1160).
    const float density = pixels.width / static_cast<float>(std::max(width, 1));
    return {static_cast<float>(x) * density, pixels.height - static_cast<float>(y) * density};
}

void GlWindow::present() {
    SDL_GL_SwapWindow(window_.get());
    // With no display to wait for, the driver would pile up frames.
    if (SDL_GetCurrentVideoDriver() == std::string_view("offscreen")) glFinish();
}

Affine letterbox(Size visible, Size pixels) {
    // For 800 by 600 in 1920 by 1080 the scale is min(2.4, 1.8) = 1.8, which leaves 240 pixels at
    // the left and right. The margin is rounded so that the area starts on a whole pixel. Neither
    // visible side may be zero.
    const float scale = std::min(pixels.width / visible.width, pixels.height / visible.height);
    const Vec2 margin = pixels.center() - visible.center() * scale;
    return {{scale, 0}, {0, scale}, {std::round(margin.x), std::round(margin.y)}};
}

}  // namespace engine
