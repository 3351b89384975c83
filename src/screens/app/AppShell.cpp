#include "screens/app/AppShell.h"

#include "engine/app/Director.h"
#include "engine/audio/AudioPlayer.h"
#include "framework/data/GameSaveData.h"
#include "framework/platform/FacebookManager.h"
#include "screens/app/MainScene.h"

namespace marevane {

using namespace engine;

namespace {

/// The width is fixed; the height follows the screen's shape.
constexpr Size kDesignResolution{1280, 711};

}  // namespace

GLContextAttributes AppShell::getGLContextAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool AppShell::applicationDidFinishLaunching() {
    KorvaFWHelper::initCallbacks();
    KorvaFWHelper::loadInterstitial();
    FacebookManager::getInstance();

    auto& director = Director::getInstance();
    if (!director.getView()) director.setView({.name = "Tarvels"});
    director.setAnimationInterval(1.0f / 60);
    director.setDesignResolution(kDesignResolution);
    director.runWithScene(MainScene::createScene());
    return true;
}

void AppShell::applicationDidEnterBackground() {
    // A phone may end the process in the background, and the periodic save stops with the frame loop.
    GameSaveData::getInstance().save(true);
    auto& director = Director::getInstance();
    director.stopAnimation();
    director.audio().pauseMusic();
}

void AppShell::applicationWillEnterForeground() {
    auto& director = Director::getInstance();
    director.startAnimation();
    director.audio().resumeMusic();
}

}  // namespace marevane
