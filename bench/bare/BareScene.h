#pragma once

#include "engine/core/Geometry.h"

namespace marevane::test {

/// The yardstick for drawing: a two-layer sky and four flat shapes in plain GL, with nothing of the engine's
/// renderer. It lives as long as the current GL context.
class BareScene {
public:
    BareScene();

    void draw(engine::Size pixels) const;

private:
    unsigned textured_;
    unsigned flat_;
    unsigned gradient_;
    unsigned stars_;
};

}  // namespace marevane::test
