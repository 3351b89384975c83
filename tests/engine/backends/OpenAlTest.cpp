/*
 * Plays generated 500 Hz tones on an OpenAL loopback device and measures the rendered samples for
 * level, pitch and balance. The fixture writes the tone file and opens the device; a test then
 * starts sounds, renders a stretch and compares it with the expected figures. The player works on
 * its own thread, so its tests poll with eventually. The macro must come before alext.h, which
 * then declares the loopback functions called here.
 */
#define AL_ALEXT_PROTOTYPES

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <thread>

#include <AL/alext.h>
#include <gmock/gmock.h>

#include "engine/backends/openal/OpenAlDevice.h"
#include "engine/backends/openal/OpenAlEffects.h"
#include "engine/backends/openal/OpenAlMusic.h"
#include "engine/backends/openal/OpenAlPlayer.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "support/TempDirectory.h"

namespace marevane::test {
namespace {

using namespace engine;
using namespace testing;

constexpr int kRate = 44100;
constexpr float kToneHertz = 500;
constexpr float kToneLevel = 0.25f;
constexpr float kSilence = 0.001f;

struct Heard {
    std::vector<float> left, right;

    // Needs at least one sample. The highest value is the amplitude of a sine wave.
    static float peak(const std::vector<float>& side) { return std::ranges::max(side); }
    float level() const { return std::max(peak(left), peak(right)); }
    float hertz() const {
        int rises = 0;
        // Counts upward zero crossings, one for each period. In 0.1 s of 500 Hz that is 50 * 44100
        // / 4410 = 500, and one crossing more or less shifts the result by 10, within the
        // tolerance of 15 in the tests.
        for (std::size_t i = 1; i < left.size(); ++i) rises += left[i - 1] < 0 && left[i] >= 0;
        return static_cast<float>(rises) * kRate / left.size();
    }
};

/// Renders into memory, and only when asked, so that time stands still in between.
class OpenAl : public Test {
protected:
    /// Keeps the library from reaching for the machine's sound server.
    static void SetUpTestSuite() { setenv("ALSOFT_DRIVERS", "null", 1); }
    void SetUp() override { ASSERT_TRUE(device); }

    /// Whole periods, so that it loops.
    std::string writeTone(const std::string& name, float seconds) const {
        // Pass a multiple of 0.002 s, the length of one period: 0.4 s holds 200 of them.
        std::vector<float> samples(std::lround(seconds * kRate));
        for (std::size_t i = 0; i < samples.size(); ++i) {
            samples[i] = kToneLevel * std::sin(2 * std::numbers::pi * kToneHertz * i / kRate);
        }
        const int format = name.ends_with(".mp3") ? SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III
                                                  : SF_FORMAT_WAV | SF_FORMAT_PCM_16;
        // The temporary handle closes the file at the end of this statement, before its path is
        // returned.
        SndfileHandle(folder.path() + name, SFM_WRITE, format, 1, kRate)
            .write(samples.data(), std::ssize(samples));
        return folder.path() + name;
    }

    Heard render(float seconds) const {
        std::vector<std::array<float, 2>> frames(std::lround(seconds * kRate));
        alcRenderSamplesSOFT(device->handle(), frames.data(), frames.size());
        Heard heard;
        for (const auto& [left, right] : frames) {
            heard.left.push_back(left);
            heard.right.push_back(right);
        }
        return heard;
    }

    /// A tenth of a second, once the last change has faded in.
    Heard listen() const {
        render(0.05f);
        return render(0.1f);
    }

    TempDirectory folder;
    // Written into folder, so it must stay declared after it.
    const std::string tone = writeTone("tone.wav", 0.4f);
    const std::shared_ptr<OpenAlDevice> device = OpenAlDevice::create(
        alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                             ALC_FLOAT_SOFT, ALC_FREQUENCY, kRate});
};

TEST_F(OpenAl, EffectsFollowGainAndPitch) {
    OpenAlEffects effects;
    for (const auto& [gain, pitch] : {std::pair{1.0f, 1.0f}, {0.5f, 2.0f}, {0.08f, 0.5f}}) {
        // At pitch 2 the 0.4 s tone lasts 0.2 s, still longer than the 0.15 s that listen renders.
        effects.play(1, tone, {.pitch = pitch, .gain = gain});
        const Heard heard = listen();
        EXPECT_NEAR(heard.level() / kToneLevel, gain, 0.05f * gain);
        EXPECT_NEAR(heard.hertz(), kToneHertz * pitch, 15);
        effects.stopAll();
    }
}

TEST_F(OpenAl, EffectsFollowPan) {
    OpenAlEffects effects;
    // The right side's share is (1 + pan) / 2: a pan of 0.5 gives 0.75.
    for (const auto& [pan, rightShare] :
         {std::pair{-1.0f, 0.0f}, {0.0f, 0.5f}, {0.5f, 0.75f}, {1.0f, 1.0f}}) {
        effects.play(1, tone, {.pan = pan});
        const Heard heard = listen();
        const float right = Heard::peak(heard.right);
        EXPECT_NEAR(right / (Heard::peak(heard.left) + right), rightShare, 0.1f) << "pan " << pan;
        effects.stopAll();
    }
}

TEST_F(OpenAl, ALoopOutlastsAFloodOfEffectsAndFollowsTheVolumeUntilStopped) {
    OpenAlEffects effects;
    effects.play(1, tone, {.loop = true, .gain = 0.5f});
    // Starts more sounds than there are voices, at gain 0 so that the loop alone is heard.
    for (SoundId id = 2; id < 3 * OpenAlEffects::kMaxVoices; ++id) effects.play(id, tone, {.gain = 0});
    render(1);
    // Sound 2 is over by now. Stopping it must not touch the loop, which then plays at 0.5 * 0.5 =
    // 0.25.
    effects.stop(2);
    effects.setVolume(0.5f);
    EXPECT_NEAR(listen().level() / kToneLevel, 0.25f, 0.02f);
    effects.stop(1);
    EXPECT_LT(listen().level(), kSilence);
}

TEST_F(OpenAl, APausedLoopKeepsItsVoiceAndResumesAlone) {
    OpenAlEffects effects;
    effects.play(1, tone, {.loop = true, .gain = 0.5f});
    effects.pauseAll();
    EXPECT_LT(listen().level(), kSilence);
    // Must not take the voice of the paused loop. It is stopped again before the resume, so that
    // the level of 0.5 is the loop's own.
    effects.play(2, tone, {});
    effects.stop(2);
    effects.resumeAll();
    EXPECT_NEAR(listen().level() / kToneLevel, 0.5f, 0.03f);
}

TEST_F(OpenAl, MusicLoopsWithoutAGap) {
    for (const char* name : {"music.wav", "music.mp3"}) {
        OpenAlMusic music;
        music.play(writeTone(name, 0.6f), true);
        const Heard first = listen();
        ASSERT_GT(first.level(), kToneLevel / 2);
        // Each stretch is whole periods long, so a lost or added sample would put it out of step.
        for (int stretch = 0; stretch < 30; ++stretch) {
            music.refill();
            // The 30 stretches take 3 s, so the 0.6 s file wraps five times. Padding left in from
            // the MP3 encoding would shift the tone.
            ASSERT_THAT(render(0.1f).left, Pointwise(FloatNear(0.05f), first.left)) << name << ' ' << stretch;
        }
    }
}

TEST_F(OpenAl, MusicPausesRecoversFromRunningDryAndEnds) {
    OpenAlMusic music;
    music.play(writeTone("music.wav", 1.6f), false);
    music.setVolume(0.3f);
    EXPECT_NEAR(listen().level() / kToneLevel, 0.3f, 0.02f);

    music.pause();
    music.refill();
    EXPECT_LT(listen().level(), kSilence);
    music.resume();
    EXPECT_GT(listen().level(), kSilence);

    // 2 s is more than what is left of the music, so the tone heard after the refill shows that
    // part of it was not yet queued when the sound ran dry.
    render(2);
    music.refill();
    EXPECT_GT(listen().level(), kSilence);

    render(2);
    music.refill();
    EXPECT_EQ(music.state(), OpenAlMusic::State::Stopped);
}

/// The player works on a thread of its own.
bool eventually(const std::function<bool()>& condition) {
    // Gives up after at least 20 s: 10,000 tries, 2 ms apart.
    for (int attempt = 0; attempt < 10'000; ++attempt) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

TEST_F(OpenAl, ThePlayerPlaysResourcesByName) {
    const auto player = createOpenAlPlayer(folder.path(), [this] { return device; });
    const SoundId id = player->playEffect("tone.wav", true, 2, 0, 0.5f);
    ASSERT_TRUE(eventually([&] { return listen().level() > kSilence; }));
    EXPECT_NEAR(listen().level() / kToneLevel, 0.5f, 0.03f);
    EXPECT_NEAR(listen().hertz(), 2 * kToneHertz, 15);
    player->stopEffect(id);
    ASSERT_TRUE(eventually([&] { return listen().level() < kSilence; }));

    player->playMusic("tone.wav", false);
    // Must be true at once, whether or not the worker has started the music yet.
    EXPECT_TRUE(player->isMusicPlaying());
    EXPECT_TRUE(eventually([&] { return render(0.1f).level() > kSilence; }));
    EXPECT_TRUE(eventually([&] { return render(0.1f).level() < kSilence && !player->isMusicPlaying(); }));
}

TEST_F(OpenAl, MissingAndDamagedFilesAreLoggedOnceByName) {
    FileUtils::writeAtomically(folder.path() + "damaged.wav", "RIFF and nothing of use");
    std::vector<std::string> lines;
    const LogSink previous = setLogSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    {
        // The block destroys the player before the sink is put back, while lines can still take
        // its messages.
        const auto player = createOpenAlPlayer(folder.path(), [this] { return device; });
        for (const char* file : {"missing.wav", "damaged.wav"}) {
            // Each file is asked for twice but may be logged once, and playing it still gives an
            // id other than 0.
            player->preloadEffect(file);
            EXPECT_NE(player->playEffect(file, false, 1, 0, 1), 0u);
        }
        player->playMusic("missing.mp3", true);
        EXPECT_TRUE(eventually([&] { return !player->isMusicPlaying(); }));
    }
    setLogSink(previous);
    EXPECT_THAT(lines,
                ElementsAre(HasSubstr("missing.wav"), HasSubstr("damaged.wav"), HasSubstr("missing.mp3")));
}

TEST(OpenAlPlayer, KeepsItsStateWithoutADevice) {
    const auto player = createOpenAlPlayer("", [] { return OpenAlDevice::create(nullptr); });
    EXPECT_NE(player->playEffect("tone.wav", true, 1, 0, 1), 0u);
    player->playMusic("music.mp3", true);
    player->pauseMusic();
    EXPECT_FALSE(player->isMusicPlaying());
    player->resumeMusic();
    EXPECT_TRUE(player->isMusicPlaying());
    // After a stop there is nothing to resume, unlike after a pause.
    player->stopMusic();
    player->resumeMusic();
    EXPECT_FALSE(player->isMusicPlaying());
}

}  // namespace
}  // namespace marevane::test
