/*
 * Connects the save data to its two files and to the thread that writes them. init loads the files
 * and starts a timer that adds up playing time and saves; each save takes a snapshot of the
 * documents and passes it to doSave, on a new thread or on the caller's. Loading, saving,
 * resetting and destruction all join the previous writer first, so no two writes overlap.
 */
#include "framework/data/GameSaveData.h"

#include "engine/app/Director.h"
#include "engine/core/Log.h"
#include "framework/Settings.h"
#include "framework/data/SaveHelper.h"

namespace marevane {

using namespace engine;

namespace {

constexpr const char* kTimerKey = "saveDataUpdate";
constexpr float kSaveInterval = 10;

bool writeFile(const Json::Value& snapshot, const char* name, FileLocation location) {
    if (SaveHelper::saveHashedJsonValueToFile(snapshot, name, location)) return true;
    logWarning("Could not save {}", SaveHelper::getPathForFileInLocation(name, location));
    return false;
}

}  // namespace

GameSaveData::~GameSaveData() {
    waitForWriter();
}

bool GameSaveData::init() {
    Settings::getInstance();  // The writer reads the save key: this makes the settings outlive it.
    // On a repeated call a write may still be running, and the files must not be read while half
    // written.
    waitForWriter();
    initFromFile();
    recalcDerivedData();
    startSaveUpdate();
    return true;
}

void GameSaveData::startSaveUpdate() {
    Director::getInstance().scheduler().schedule(this, kTimerKey, kSaveInterval, [this](float elapsed) {
        // Added before the save, so that the snapshot includes the time just elapsed.
        addTotalTime(elapsed);
        save(false);
    });
}

void GameSaveData::stopSaveUpdate() {
    Director::getInstance().scheduler().unschedule(this, kTimerKey);
}

bool GameSaveData::save(bool synchronous) {
    // Also required by std::thread, as assigning to one that is still joinable ends the program.
    waitForWriter();
    if (synchronous) return doSave(getMainDocument(), localData_);
    // std::thread copies its arguments, so the writer works on its own documents while the game
    // goes on changing the originals. The true returned below means started, not written.
    writer_ = std::thread(doSave, getMainDocument(), localData_);
    return true;
}

void GameSaveData::waitForWriter() {
    if (writer_.joinable()) writer_.join();
}

bool GameSaveData::doSave(const Json::Value& saveSnapshot, const Json::Value& localSnapshot) {
    const bool mainWritten = writeFile(saveSnapshot, kMainFile, FileLocation::Writable);
    // Both results are taken before they are combined, so a failed main file does not keep the
    // local one from being written.
    const bool localWritten = writeFile(localSnapshot, kLocalFile, FileLocation::NotBackedUp);
    return mainWritten && localWritten;
}

void GameSaveData::setGameSyncTimestamp(const std::string& timestamp) {
    CustomSaveData::setGameSyncTimestamp(timestamp);
    save(false);
}

void GameSaveData::resetData() {
    waitForWriter();  // A write still running would bring the file back.
    SaveHelper::deleteFile(kMainFile, FileLocation::Writable);
    // Set aside because loading the defaults would replace it, and put back before the derived
    // data is recalculated.
    Json::Value local = std::move(localData_);
    initWithDefaultValues();
    localData_ = std::move(local);
    recalcDerivedData();
}

void GameSaveData::replaceLocalDataWithData(const Json::Value& progress) {
    if (progress.isObject()) setProgress(progress);
    checkUpdate();
    recalcDerivedData();
    // Comes last and synchronously, so the files hold the updated and recalculated state when this
    // returns.
    save(true);
}

}  // namespace marevane
