/*
 * Assembles the game's single scene and drives it frame by frame. createScene() adds the layer,
 * hands the scene's physics world to the race and starts the backend sync. init() loads resources,
 * adds the managers and opens the store before it asks for updates. From then on update() advances
 * the race and its physics, while the back key is routed by the race's current state.
 */
#include "screens/app/MainScene.h"

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"
#include "framework/backend/CustomLoginManager.h"
#include "framework/data/GameSaveData.h"
#include "framework/data/StatsManager.h"
#include "framework/platform/KorvaFWHelper.h"
#include "framework/services/AudioManager.h"
#include "race/background/BGNode.h"
#include "race/control/GameManager.h"
#include "screens/app/Preload.h"
#include "screens/flow/BackendSync.h"
#include "screens/flow/UIManager.h"
#include "screens/level/StatsUI.h"
#include "screens/offer/ContinueUI.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/video/VideoManager.h"

namespace marevane {

using namespace engine;

namespace {

/// The physics follows every other per-frame step.
constexpr int kStepPriority = 1;

}  // namespace

Ref<Scene> MainScene::createScene() {
    auto scene = Scene::create();
    scene->add(create())->setName("MainScene");
    GameManager::getInstance().attachPhysics(scene->getPhysicsWorld());
    syncWithBackend();
    return scene;
}

bool MainScene::init() {
    shared_instance = this;
    // Returning false for other keys leaves them unhandled here.
    setKeyListener([this](Key key) {
        const bool isBackKey = key == Key::Escape || key == Key::Backspace;
        if (isBackKey) goBack();
        return isBackKey;
    });
    preloadResources();
    const bool effectsOn = GameSaveData::getInstance().getSfxStatus();
    AudioManager::getInstance().setAudioEnabled(effectsOn);
    // Sets race_ and flow_, which update(), goBack() and the purchase handler use without a check,
    // so it must precede both openStore() and scheduleUpdate().
    addManagers();
    KorvaFWHelper::didInit();
    openStore();
    scheduleUpdate(kStepPriority);
    return true;
}

void MainScene::addManagers() {
    // The managers are singletons; retain() gives the scene graph a reference of its own to each.
    addChild(retain(&StatsManager::getInstance()), 100);
    addChild(retain(&TutorialManager::getInstance()), 10);
    addChild(retain(&VideoManager::getInstance()), 1);
    race_ = add(retain(&GameManager::getInstance()), 2);
    flow_ = add(retain(&UIManager::getInstance()), 3);
    addChild(BGNode::create(), 1);
}

void MainScene::update(float seconds) {
    // A paused state halts the race logic and the physics together, so neither runs ahead of the
    // other.
    if (isPaused(race_->state)) return;
    race_->safeStep();
    // The cap keeps one long frame from becoming one huge physics step; the simulation falls
    // behind real time instead.
    getScene()->getPhysicsWorld().step(std::min(seconds, kLongestPhysicsStep));
}

void MainScene::goBack() {
    switch (race_->state) {
        case ScreenState::Racing:
            flow_->askToQuit(whileAlive(this, [this](int tag, auto button) { callback(tag, button); }));
            break;
        case ScreenState::Menu:
            KorvaFWHelper::backButtonPressed();
            break;
        case ScreenState::LevelStats:
            // The state alone does not prove that the panel exists, hence the check here and for
            // the offer below.
            if (flow_->levelStats) flow_->levelStats->onTouchEnded(nullptr);
            break;
        case ScreenState::ContinueOffer:
            if (flow_->continuePopup) flow_->continuePopup->exitCallback(nullptr);
            break;
        case ScreenState::Tutorial:
            TutorialManager::getInstance().dismiss();
            break;
        default:
            flow_->backCallback(this);
    }
}

void MainScene::callback(int tag, NativeAlert::ButtonType button) {
    // A race that has ended meanwhile keeps its results on the screen.
    if (race_->state != ScreenState::GameOver) flow_->confirmCallback(tag, button);
}

}  // namespace marevane
