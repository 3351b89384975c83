/*
 * Keeps the one picture for sharing in an exports directory under the writable path; when that
 * directory cannot be made, no capture is requested and nothing is reported.
 */
#include "framework/services/Screenshot.h"

#include "engine/app/Director.h"
#include "engine/graphics/Renderer.h"

namespace marevane {

using namespace engine;

namespace {

std::string exportsDirectory() {
    return Director::getInstance().files().getWritablePath() + "exports";
}

}  // namespace

std::string screenshotPath() {
    return exportsDirectory() + "/screenshot.png";
}

void takeScreenshot() {
    if (FileUtils::createDirectory(exportsDirectory())) {
        Director::getInstance().renderer().captureScreen(screenshotPath());
    }
}

}  // namespace marevane
