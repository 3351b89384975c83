#pragma once

namespace marevane {

/// Loads the flags and every sound, so that no frame has to.
void preloadResources();

}  // namespace marevane
