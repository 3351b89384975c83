#pragma once

#include <thread>

#include "engine/core/Singleton.h"
#include "framework/data/CustomSaveData.h"

namespace marevane {

/// The player's save data. It loads the two save files at first use and writes them every ten seconds
/// and on request, one write at a time.
class GameSaveData : public CustomSaveData, public engine::Singleton<GameSaveData> {
public:
    /// Waits for a running write, but starts none.
    ~GameSaveData() override;

    /// Loads the files and starts the periodic save. May be called again.
    bool init() override;

    void startSaveUpdate();
    void stopSaveUpdate();

    /// Writes the documents as they are now, after any write that is still running. False when a
    /// synchronous write failed; every failure is logged, and the next save tries again.
    bool save(bool synchronous);
    /// Returns once no write is running.
    void waitForWriter();
    /// Writes both files on the calling thread. A null snapshot leaves its file as it is.
    static bool doSave(const Json::Value& saveSnapshot, const Json::Value& localSnapshot);

    /// Also starts a save.
    void setGameSyncTimestamp(const std::string& timestamp) override;
    /// Back to the defaults, except for the device's settings and the tutorial flags. Deletes the main file.
    virtual void resetData();
    /// Saves at once. A value that is no object leaves the progress as it is.
    virtual void replaceLocalDataWithData(const Json::Value& progress);

private:
    void startSave() override { save(false); }

    /// The save gate: held from the thread's start to its end, and taken by joining it.
    std::thread writer_;
};

}  // namespace marevane
