/*
 * Turns a Sound into finished samples. render plays the parts into a Mixer, which adds each voice
 * to the stereo frames and, scaled by its reverb share, to a mono reverb input. The reverb runs
 * over that input once the parts are in, and drive, fade and peak then shape the result.
 */
#include "Mixer.h"

#include <algorithm>
#include <cmath>

#include "Reverb.h"
#include "Voice.h"

namespace marevane::synth {
namespace {

constexpr int kEchoes = 3;
constexpr double kEchoPan = 0.7;
/// The share of a one-shot sound over which it fades to silence.
constexpr double kClosingFade = 0.2;

/// Plays parts onto one stretch of tape. In a loop, what rings past the end comes round to the start.
class Mixer {
public:
    // framesIn reads sound_, and reverbInput_ takes its size from frames_, so the members must
    // stay declared in this order.
    explicit Mixer(const Sound& sound)
        : sound_(sound), frames_(framesIn(sound.length)), reverbInput_(frames_.size()) {}

    void play(const Part& part) {
        // beat is a copy that moves on through the passes, so each start plays the whole part from
        // its own place. A rest has no frequencies and only moves beat.
        for (double beat : part.starts) {
            for (int pass = 0; pass < part.repeat; ++pass) {
                for (const Chord& chord : part.chords) {
                    const double beats = chord.steps * part.step;
                    for (double frequency : chord.frequencies) playNote(part, frequency, beat, beats);
                    beat += beats;
                }
            }
        }
    }

    void addReverb() {
        Reverb reverb(sound_.reverbTime);
        if (sound_.loop) {
            // A first run, whose output is dropped, fills the delay lines, so the tail of the
            // loop's end already sounds at its start.
            for (float sample : reverbInput_) reverb.process(sample);
        }
        for (std::size_t i = 0; i < frames_.size(); ++i) {
            const Frame wet = reverb.process(reverbInput_[i]);
            frames_[i].left += wet.left;
            frames_[i].right += wet.right;
        }
    }

    std::vector<float> samples() const {
        std::vector<float> samples;
        for (const auto& [left, right] : frames_) {
            samples.push_back(sound_.stereo ? left : left + right);
            if (sound_.stereo) samples.push_back(right);
        }
        return samples;
    }

private:
    double secondsIn(double beats) const { return beats * 60 / sound_.tempo; }
    std::size_t framesIn(double beats) const { return std::lround(secondsIn(beats) * kSampleRate); }

    void playNote(const Part& part, double frequency, double beat, double beats) {
        for (const Oscillator& oscillator : part.instrument) {
            const auto voice = renderVoice(oscillator, frequency, secondsIn(beats), noise_);
            add(voice, beat, part.gain, part.pan + oscillator.pan, part.reverb);
            // Echoes swap sides as they shrink: an echo of 0.5 gives 0.5 on the left, 0.25 on the
            // right and 0.125 on the left.
            for (int echo = 1; part.echo > 0 && echo <= kEchoes; ++echo) {
                add(voice, beat + echo * part.echoTime, part.gain * std::pow(part.echo, echo),
                    echo % 2 ? -kEchoPan : kEchoPan, part.reverb);
            }
        }
    }

    void add(const std::vector<float>& voice, double beat, double gain, double pan, double reverb) {
        // The squares of left and right add up to that of gain, so panning keeps the power. Pan 0
        // gives each side 0.707 of the gain.
        const double rightShare = (std::clamp(pan, -1.0, 1.0) + 1) / 2;
        const float left = gain * std::sqrt(1 - rightShare);
        const float right = gain * std::sqrt(rightShare);
        const float send = gain * reverb * sound_.reverb;
        std::size_t position = framesIn(beat);
        for (float sample : voice) {
            if (position >= frames_.size()) {
                if (!sound_.loop) return;
                position %= frames_.size();
            }
            frames_[position].left += sample * left;
            frames_[position].right += sample * right;
            reverbInput_[position++] += sample * send;
        }
    }

    const Sound& sound_;
    std::vector<Frame> frames_;
    std::vector<float> reverbInput_;
    std::minstd_rand noise_;
};

void scaleToPeak(std::vector<float>& samples, double peak) {
    float loudest = 0;
    for (float sample : samples) loudest = std::max(loudest, std::abs(sample));
    if (loudest == 0) return;
    for (float& sample : samples) sample *= peak / loudest;
}

void saturate(std::vector<float>& samples, double drive) {
    // Brings the loudest sample to drive first, so the distortion doesn't depend on how loud the
    // mix was: a drive of 2 ends at tanh(2), about 0.96.
    scaleToPeak(samples, drive);
    for (float& sample : samples) sample = std::tanh(sample);
}

void fadeOut(std::vector<float>& samples) {
    // Of 1000 samples, the last is multiplied by 0 and the 200th from the end by 199/200.
    const auto length = static_cast<std::size_t>(samples.size() * kClosingFade);
    for (std::size_t i = 0; i < length; ++i) samples.rbegin()[i] *= static_cast<float>(i) / length;
}

}  // namespace

std::vector<float> render(const Sound& sound) {
    Mixer mixer(sound);
    for (const Part& part : sound.parts) mixer.play(part);
    if (sound.reverb > 0) mixer.addReverb();

    auto samples = mixer.samples();
    if (sound.drive > 0) saturate(samples, sound.drive);
    if (!sound.loop) fadeOut(samples);
    // Comes last, since drive and fade change the peak. The setting is in decibels: -1 gives about
    // 0.89.
    scaleToPeak(samples, std::pow(10, sound.peak / 20));
    return samples;
}

}  // namespace marevane::synth
