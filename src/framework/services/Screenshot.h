#pragma once

#include <string>

namespace marevane {

/// Where the picture for sharing lies, once one has been taken.
std::string screenshotPath();

/// Replaces that picture by the next frame.
void takeScreenshot();

}  // namespace marevane
