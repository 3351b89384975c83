#pragma once

#include <map>
#include <string>
#include <vector>

/// What the files of assets/sounds describe. Their README gives the meaning and unit of each field.
namespace marevane::synth {

constexpr int kSampleRate = 44100;

enum class Wave { Sine, Triangle, Saw, Square, Noise };

struct Oscillator {
    Wave wave = Wave::Sine;
    double gain = 1, ratio = 1, pan = 0;
    double attack = 0.002, decay = 0, sustain = 0, release = 0.03;
    double bend = 0, bendTime = 0.03, sweep = 0, vibrato = 0, vibratoRate = 5;
    double fm = 0, fmRatio = 1, fmDecay = 0;
    double lowpass = 0, bandpass = 0, highpass = 0, filterSweep = 0, resonance = 0.7;
};

using Instrument = std::vector<Oscillator>;

/// What sounds together: a chord, one note or, without frequencies, a rest.
struct Chord {
    std::vector<double> frequencies;
    int steps = 1;
};

struct Part {
    Instrument instrument;
    std::vector<double> starts{0};
    double step = 0.1, repeat = 1, gain = 1, pan = 0, reverb = 1, echo = 0, echoTime = 0.75;
    std::vector<Chord> chords;
};

struct Sound {
    std::string file;
    double length = 1, tempo = 60, peak = -1, drive = 0, reverb = 0, reverbTime = 1;
    bool loop = false, stereo = false;
    std::vector<Part> parts;
};

struct Score {
    std::map<std::string, Instrument> instruments;
    std::vector<Sound> sounds;
};

/// Adds a file's instruments and sounds to `score`. Throws, naming the line, at the first mistake.
void readScore(const std::string& path, Score& score);

}  // namespace marevane::synth
