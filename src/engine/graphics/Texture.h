#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace engine {

/// A picture, shared by all who show it.
class Texture {
public:
    /// A resource name or an absolute path. Null, and logged by name, when it is missing or damaged.
    static Ref<Texture> load(const std::string& file);

    /// Points.
    Size getContentSize() const;
};

}  // namespace engine
