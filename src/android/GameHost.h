#pragma once

#include <functional>
#include <memory>
#include <mutex>

#include "engine/app/Director.h"
#include "screens/app/AppShell.h"

namespace marevane::android {

/// The game inside a Java process. The thread that launches it is the engine thread.
class GameHost {
public:
    /// Made by the load hook, with the application object in it, and never destroyed: Java threads may
    /// still call in while the process exits.
    static GameHost& getInstance();

    /// False when the game runs already or cannot start.
    bool launch(engine::Backends backends, engine::Size frameSize);
    // These do nothing unless the game runs.
    void step(float seconds);
    void enterBackground();
    void enterForeground();
    /// Saves the game, then ends it.
    void end();

    /// Any thread. The engine cannot end while `handOver` runs; when there is none, the call is dropped.
    void receive(const std::function<void()>& handOver);

private:
    /// Ends the game without saving it.
    void stop();
    void setReceiving(bool receiving);

    AppShell app_;
    std::unique_ptr<engine::Director> director_;
    std::mutex receivingMutex_;
    bool receiving_ = false;
};

}  // namespace marevane::android
