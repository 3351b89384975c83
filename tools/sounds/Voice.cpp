/*
 * Renders one note of one oscillator into mono samples. renderVoice works in blocks: it sets
 * pitch, modulation depth and filter for each, and aims the level at the envelope's value for the
 * block's end. Within a block, waveAt makes each sample and the Filter shapes it before the level
 * is applied. The note rings on after its hold for the release, but ends sooner if it has already
 * decayed to silence.
 */
#include "Voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace marevane::synth {
namespace {

using std::numbers::pi;

/// Samples between two updates of pitch, envelope and filter.
constexpr int kBlock = 16;
constexpr double kInaudible = 1e-4;

double fadeAway(double time, double timeConstant) {
    // A time constant of 0 means no fading, so a decay of 0 holds the full level whatever the
    // sustain.
    return timeConstant > 0 ? std::exp(-time / timeConstant) : 1;
}

/// Attack and release keep the power level where they overlap, so held noise loops evenly.
double envelopeAt(const Oscillator& o, double time, double held) {
    const auto edge = [](double progress) { return std::sin(pi / 2 * std::clamp(progress, 0.0, 1.0)); };
    const double body = o.sustain + (1 - o.sustain) * fadeAway(time, o.decay);
    return edge(time / o.attack) * body * edge(1 - (time - held) / o.release);
}

double semitonesAt(const Oscillator& o, double time, double held) {
    // The sweep is complete at the end of the hold and goes on through the release: 12 semitones
    // over 2 s stand at 6 after 1 s.
    return o.bend * fadeAway(time, o.bendTime) + o.sweep * time / held +
           o.vibrato * std::sin(2 * pi * o.vibratoRate * time);
}

double wrapped(double phase) {
    // Also lifts negative phases, which modulation can cause: -0.25 becomes 0.75.
    return phase - std::floor(phase);
}

/// Rounds the saw's jump over two samples, which keeps aliasing down.
double saw(double phase, double increment) {
    const double after = std::max(0.0, 1 - phase / increment);
    const double before = std::max(0.0, 1 - (1 - phase) / increment);
    // With an increment of 0.1, phase 0.95 gives 0.9 - 0.25 = 0.65, and phase 0.05 gives -0.65.
    return 2 * phase - 1 + after * after - before * before;
}

double waveAt(Wave wave, double phase, double increment, std::minstd_rand& noise) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(2 * pi * phase);
        case Wave::Triangle:
            return 1 - 4 * std::abs(wrapped(phase + 0.25) - 0.5);
        case Wave::Saw:
            return saw(phase, increment);
        case Wave::Square:
            // The slopes of two saws half a period apart cancel, leaving -1 in the first half and
            // 1 in the second.
            return saw(phase, increment) - saw(wrapped(phase + 0.5), increment);
        case Wave::Noise:
            break;
    }
    return 2.0 * noise() / std::minstd_rand::max() - 1;
}

/// A state-variable filter, which stays stable while its cutoff moves.
class Filter {
public:
    explicit Filter(const Oscillator& oscillator) : o_(oscillator), damping_(1 / oscillator.resonance) {}

    void tune(double progress) {
        const double cutoff = std::max({o_.lowpass, o_.bandpass, o_.highpass});
        const double swept = cutoff * std::exp2(o_.filterSweep * progress);
        // The cap keeps the tangent finite, as it grows without bound towards 0.5. With no filter
        // set, the slope is 0 and process returns its input.
        slope_ = std::tan(pi * std::min(swept / kSampleRate, 0.45));
    }

    double process(double input) {
        if (slope_ == 0) return input;
        const double high = (input - (damping_ + slope_) * band_ - low_) / (1 + slope_ * (slope_ + damping_));
        const double band = band_ + slope_ * high;
        const double low = low_ + slope_ * band;
        band_ = band + slope_ * high;
        low_ = low + slope_ * band;
        if (o_.lowpass > 0) return low;
        return o_.bandpass > 0 ? band : high;
    }

private:
    const Oscillator& o_;
    double damping_;
    double slope_ = 0, band_ = 0, low_ = 0;
};

}  // namespace

std::vector<float> renderVoice(const Oscillator& oscillator, double frequency, double seconds,
                               std::minstd_rand& noise) {
    const Oscillator& o = oscillator;
    std::vector<float> samples;
    Filter filter(o);
    double phase = 0, modulatorPhase = 0, level = 0;
    double time = 0;
    // The level starts at 0, so without the attack test the loop would never begin.
    while (time <= o.attack || level > kInaudible) {
        const double increment =
            frequency * o.ratio * std::exp2(semitonesAt(o, time, seconds) / 12) / kSampleRate;
        const double modulation = o.fm * fadeAway(time, o.fmDecay) / (2 * pi);
        filter.tune(std::min(1.0, time / seconds));
        time += double{kBlock} / kSampleRate;
        const double levelStep = (envelopeAt(o, time, seconds) - level) / kBlock;
        for (int i = 0; i < kBlock; ++i) {
            // The shift moves only the point that is read. phase itself advances without it, so
            // modulation doesn't make the pitch drift.
            const double shift = o.fm > 0 ? modulation * std::sin(2 * pi * modulatorPhase) : 0;
            samples.push_back(o.gain * level *
                              filter.process(waveAt(o.wave, wrapped(phase + shift), increment, noise)));
            phase = wrapped(phase + increment);
            modulatorPhase = wrapped(modulatorPhase + increment * o.fmRatio);
            level += levelStep;
        }
    }
    return samples;
}

}  // namespace marevane::synth
