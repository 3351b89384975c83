#include "android/GameHost.h"

#include <algorithm>

#include "framework/Settings.h"
#include "framework/data/GameSaveData.h"

namespace marevane::android {

using namespace engine;

namespace {

/// After a longer stall the game goes on where it was. Its animations start one another, and fall out of step
/// when one frame skips whole ones.
constexpr float kLongestFrame = 0.25f;

}  // namespace

GameHost& GameHost::getInstance() {
    static GameHost& host = *new GameHost;
    return host;
}

bool GameHost::launch(Backends backends, Size frameSize) {
    if (director_) return false;
    director_ = std::make_unique<Director>(std::move(backends));
    director_->setView({.frameSize = frameSize});
    Settings::getInstance().readEnvironment();

    // Before the launch, whose first messages Java may answer at once.
    setReceiving(true);
    if (app_.applicationDidFinishLaunching()) return true;
    stop();
    return false;
}

void GameHost::step(float seconds) {
    if (!director_) return;
    director_->update(std::min(seconds, kLongestFrame));
    director_->draw();
}

void GameHost::enterBackground() {
    if (director_) app_.applicationDidEnterBackground();
}

void GameHost::enterForeground() {
    if (director_) app_.applicationWillEnterForeground();
}

void GameHost::end() {
    // Java ends the game only when the process may go at any moment.
    if (director_) GameSaveData::getInstance().save(true);
    stop();
}

void GameHost::stop() {
    setReceiving(false);
    director_.reset();
}

void GameHost::receive(const std::function<void()>& handOver) {
    const std::lock_guard lock(receivingMutex_);
    if (receiving_) handOver();
}

void GameHost::setReceiving(bool receiving) {
    const std::lock_guard lock(receivingMutex_);
    receiving_ = receiving;
}

}  // namespace marevane::android
