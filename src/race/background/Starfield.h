#pragma once

#include "engine/scene/Node.h"

namespace marevane {

/// The farthest layer: columns of one tile, which wrap round in both directions.
class Starfield : public engine::Node {
public:
    bool init() override;
    void layOut();
    /// Follows the view's movement.
    void scroll(engine::Vec2 delta);
};

}  // namespace marevane
