// The yardstick for start-up and memory: a GL window that shows the bare scene until it is killed.

#include <cstdio>

#include <unistd.h>

#include "BareScene.h"
#include "desktop/FrameLoop.h"

int main() {
    engine::GlWindow window({.title = "Bare window", .size = {1280, 720}});
    marevane::test::BareScene().draw(window.getPixelSize());
    window.present();
    std::fprintf(stderr, "%s\n", marevane::desktop::kFirstFrameMessage);
    pause();
}
