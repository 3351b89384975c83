#pragma once

namespace engine {

/// Bits of each buffer.
struct GLContextAttributes {
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
};

/// The game as its host sees it. There is one at a time; the host makes it and calls it.
class Application {
public:
    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    static Application& getInstance();

    /// Asked before there is a director.
    virtual GLContextAttributes getGLContextAttributes() const = 0;
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

}  // namespace engine
