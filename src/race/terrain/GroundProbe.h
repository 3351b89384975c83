#pragma once

#include <optional>

#include "engine/core/Geometry.h"

namespace marevane {

// Positions are in scene coordinates. A ray that starts inside the terrain hits at its start.

/// The highest point at which the ray meets terrain.
std::optional<engine::Vec2> highestGround(engine::Vec2 from, engine::Vec2 to);

/// The highest terrain that is strictly below the point, within one screen height.
std::optional<engine::Vec2> groundBelow(engine::Vec2 point);

/// The surface at `x`, looked for ten screen heights up and down.
std::optional<engine::Vec2> surfaceAt(float x);

}  // namespace marevane
