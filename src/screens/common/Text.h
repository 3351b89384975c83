#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace marevane {

/// "120 m".
std::string metresText(int metres);

/// Another player's text as one line of well-formed UTF-8, cut to a length that can still be read.
std::string presentableName(std::string_view name);

/// Scales a node that is wider than `width` down to it, and any other to 1.
void shrinkToFit(engine::Node& node, float width);

}  // namespace marevane
