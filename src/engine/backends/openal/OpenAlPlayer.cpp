/*
 * Lets the engine thread control sound without waiting for it. Each call becomes a command in a
 * locked list; one audio thread opens the device, runs the commands and keeps the music fed.
 * Answers to the engine come from its own counters and state, and only the number of the last
 * ended track travels back. Without a device the list is closed and further calls have no effect.
 */
#include "engine/backends/openal/OpenAlPlayer.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/backends/openal/OpenAlDevice.h"
#include "engine/backends/openal/OpenAlEffects.h"
#include "engine/backends/openal/OpenAlMusic.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

/// What only the audio thread touches.
struct Output {
    OpenAlEffects effects;
    OpenAlMusic music;
    unsigned track = 0;  ///< Which call of `playMusic` the music comes from.
};

using Command = std::function<void(Output&)>;

/// Hands each call to the audio thread, which carries them out in order.
class OpenAlPlayer final : public AudioPlayer {
public:
    OpenAlPlayer(const std::string& resourceDirectory, AudioDeviceOpener openDevice)
        : files_(resourceDirectory, resourceDirectory),
          thread_(&OpenAlPlayer::run, this, std::move(openDevice)) {}

    // Commands still waiting are dropped, not run. The join must end before the members that the
    // thread uses are destroyed.
    ~OpenAlPlayer() override {
        close();
        thread_.join();
    }

    void preloadEffect(const std::string& file) override {
        // The path is looked up here, on the caller's thread, so the audio thread never touches
        // `files_`.
        post([path = files_.fullPathForFilename(file)](Output& out) { out.effects.load(path); });
    }

    SoundId playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override {
        // Steps over 0 if the counter comes round, since a voice without a sound holds that id.
        if (++lastId_ == 0) ++lastId_;
        // The id is copied by name: `=` alone would capture `this`, and the audio thread would
        // read a member that may have moved on.
        post([=, id = lastId_, path = files_.fullPathForFilename(file)](Output& out) {
            out.effects.play(id, path, {loop, pitch, pan, gain});
        });
        // Returned before the sound is loaded, so an id is no proof that anything plays.
        return lastId_;
    }

    void stopEffect(SoundId id) override {
        post([id](Output& out) { out.effects.stop(id); });
    }

    void stopAllEffects() override {
        post([](Output& out) { out.effects.stopAll(); });
    }

    void pauseAllEffects() override {
        post([](Output& out) { out.effects.pauseAll(); });
    }

    void resumeAllEffects() override {
        post([](Output& out) { out.effects.resumeAll(); });
    }

    void setEffectsVolume(float volume) override {
        post([volume](Output& out) { out.effects.setVolume(volume); });
    }

    /// Music streams, so there is nothing to keep; a bad file is reported early.
    void preloadMusic(const std::string& file) override {
        post([path = files_.fullPathForFilename(file)](Output&) { SoundFile::open(path); });
    }

    void playMusic(const std::string& file, bool loop) override {
        // Set at once, so `isMusicPlaying` is true right after this call, before the audio thread
        // has opened the file.
        musicState_ = OpenAlMusic::State::Playing;
        post([loop, track = ++lastTrack_, path = files_.fullPathForFilename(file)](Output& out) {
            out.track = track;
            out.music.play(path, loop);
        });
    }

    void stopMusic() override {
        musicState_ = OpenAlMusic::State::Stopped;
        post([](Output& out) { out.music.stop(); });
    }

    void pauseMusic() override {
        // Music that is stopped stays stopped, by the same rule as in `OpenAlMusic::pause`.
        if (musicState_ == OpenAlMusic::State::Playing) musicState_ = OpenAlMusic::State::Paused;
        post([](Output& out) { out.music.pause(); });
    }

    void resumeMusic() override {
        if (musicState_ == OpenAlMusic::State::Paused) musicState_ = OpenAlMusic::State::Playing;
        post([](Output& out) { out.music.resume(); });
    }

    bool isMusicPlaying() const override {
        // Comparing numbers keeps a late report from ending the wrong track: if track 1 ends just
        // as track 2 is asked for, `endedTrack_` becomes 1 while `lastTrack_` is 2, and the answer
        // stays true.
        return musicState_ == OpenAlMusic::State::Playing && endedTrack_ != lastTrack_;
    }

    void setMusicVolume(float volume) override {
        post([volume](Output& out) { out.music.setVolume(volume); });
    }

private:
    void post(Command command) {
        const std::lock_guard lock(mutex_);
        // With the audio thread gone, nothing would empty the list again.
        if (closed_) return;
        commands_.push_back(std::move(command));
        wake_.notify_one();
    }

    // Called by the destructor and, when there is no device, by the audio thread itself.
    void close() {
        const std::lock_guard lock(mutex_);
        closed_ = true;
        wake_.notify_one();
    }

    void run(const AudioDeviceOpener& openDevice) {
        const auto device = openDevice();
        if (!device) {
            logInfo("no sound device: playing silently");
            close();
            return;
        }
        // Declared after `device` and so destroyed before it, while the context that its sources
        // and buffers need still exists.
        Output output;
        while (const auto commands = awaitCommands(output.music.state() == OpenAlMusic::State::Playing)) {
            // Runs without the lock, so decoding a file here does not hold up a caller in `post`.
            for (const Command& command : *commands) command(output);
            output.music.refill();
            // A file that cannot be opened also leaves the music stopped, and so counts as ended.
            if (output.music.state() == OpenAlMusic::State::Stopped) endedTrack_ = output.track;
        }
    }

    /// While music streams, comes back in time for a refill even with none. Nothing once closed.
    std::optional<std::vector<Command>> awaitCommands(bool streaming) {
        std::unique_lock lock(mutex_);
        // Checked before waiting too, so a command posted while the thread was busy is not missed.
        const auto ready = [this] { return closed_ || !commands_.empty(); };
        if (streaming) {
            // A timeout yields an empty list, not `nullopt`, so the loop in `run` goes on to
            // refill.
            wake_.wait_for(lock, OpenAlMusic::kRefillInterval, ready);
        } else {
            wake_.wait(lock, ready);
        }
        if (closed_) return std::nullopt;
        return std::exchange(commands_, {});
    }

    // The engine thread's view, which runs ahead of what is heard.
    const FileUtils files_;
    SoundId lastId_ = 0;
    unsigned lastTrack_ = 0;
    OpenAlMusic::State musicState_ = OpenAlMusic::State::Stopped;

    // Written by the audio thread and read by the engine's without the mutex, hence atomic.
    std::atomic<unsigned> endedTrack_ = 0;
    // Guards `commands_` and `closed_`.
    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<Command> commands_;
    bool closed_ = false;
    std::thread thread_;  ///< Last, since it starts at once and uses the rest.
};

}  // namespace

std::shared_ptr<AudioPlayer> createOpenAlPlayer() {
    return createOpenAlPlayer(FileUtils::resourcesBesideExecutable(), OpenAlDevice::openDefault);
}

// Returns a player even when no device can be opened, since that only shows later, on the audio
// thread.
std::shared_ptr<AudioPlayer> createOpenAlPlayer(const std::string& resourceDirectory,
                                                AudioDeviceOpener openDevice) {
    return std::make_shared<OpenAlPlayer>(resourceDirectory, std::move(openDevice));
}

}  // namespace engine
