/*
 * Reads score files, a text format with one statement per line, into a Score. readScore splits a
 * line into words and hands them to a Reader, which remembers the open instrument or sound and
 * picks the function that parses the rest. Settings of the form name=value are stored through a
 * table of pointers to the fields of the object being built. Mistakes are thrown as runtime_error,
 * and readScore puts the path and line number in front.
 */
#include "Score.h"

#include <cmath>
#include <fstream>
#include <span>
#include <sstream>
#include <stdexcept>

namespace marevane::synth {
namespace {

using Words = std::span<const std::string>;
using Fields = std::map<std::string, double*>;

const std::map<std::string, Wave> kWaves = {{"sine", Wave::Sine},
                                            {"triangle", Wave::Triangle},
                                            {"saw", Wave::Saw},
                                            {"square", Wave::Square},
                                            {"noise", Wave::Noise}};
// Counted up from C, where the octave number changes. Only sharps are listed, so a flat is an
// unknown word.
const std::map<std::string, int> kSemitones = {{"C", 0},  {"C#", 1}, {"D", 2},   {"D#", 3},
                                               {"E", 4},  {"F", 5},  {"F#", 6},  {"G", 7},
                                               {"G#", 8}, {"A", 9},  {"A#", 10}, {"B", 11}};

template <typename Value>
const Value& lookUp(const std::map<std::string, Value>& table, const std::string& name) {
    const auto found = table.find(name);
    if (found == table.end()) throw std::runtime_error("unknown word '" + name + "'");
    return found->second;
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) {
        // A piece that starts with # drops the rest of the line, while the # inside C#4 stays.
        // Empty pieces are skipped, so words may be aligned with several spaces.
        if (piece.starts_with('#')) break;
        if (!piece.empty()) pieces.push_back(piece);
    }
    return pieces;
}

double number(const std::string& text) {
    std::istringstream stream(text);
    double value = 0;
    // The text must be used up to its end: 3x leaves the x unread and is refused, as is an empty
    // text.
    if (!(stream >> value) || !stream.eof()) throw std::runtime_error("'" + text + "' is not a number");
    return value;
}

/// "x" strikes an instrument that has no pitch.
double frequencyOf(const std::string& note) {
    constexpr double kConcertA = 440;
    if (note == "x") return kConcertA;
    // The last character is the octave and the rest the name. C#5 gives 5 - 4 + (1 - 9) / 12, a
    // third of an octave above 440, or about 554 Hz.
    const int semitone = lookUp(kSemitones, note.substr(0, note.size() - 1));
    const double octave = number({note.back()});
    return kConcertA * std::exp2(octave - 4 + (semitone - kSemitones.at("A")) / 12.0);
}

void assign(const std::string& setting, const Fields& fields) {
    // Without an equals sign both substr calls give the whole word, which is then refused as an
    // unknown word or as a number.
    const auto equals = setting.find('=');
    double* field = lookUp(fields, setting.substr(0, equals));
    *field = number(setting.substr(equals + 1));
}

Oscillator readOscillator(Words words) {
    Oscillator o{.wave = lookUp(kWaves, words[0])};
    const Fields fields = {{"gain", &o.gain},
                           {"ratio", &o.ratio},
                           {"pan", &o.pan},
                           {"attack", &o.attack},
                           {"decay", &o.decay},
                           {"sustain", &o.sustain},
                           {"release", &o.release},
                           {"bend", &o.bend},
                           {"bend_time", &o.bendTime},
                           {"sweep", &o.sweep},
                           {"vibrato", &o.vibrato},
                           {"vibrato_rate", &o.vibratoRate},
                           {"fm", &o.fm},
                           {"fm_ratio", &o.fmRatio},
                           {"fm_decay", &o.fmDecay},
                           {"lowpass", &o.lowpass},
                           {"bandpass", &o.bandpass},
                           {"highpass", &o.highpass},
                           {"filter_sweep", &o.filterSweep},
                           {"resonance", &o.resonance}};
    for (const auto& word : words.subspan(1)) assign(word, fields);
    return o;
}

Sound readSound(const std::string& file, Words settings) {
    Sound sound{.file = file};
    const Fields fields = {{"length", &sound.length}, {"tempo", &sound.tempo},
                           {"peak", &sound.peak},     {"drive", &sound.drive},
                           {"reverb", &sound.reverb}, {"reverb_time", &sound.reverbTime}};
    for (const auto& word : settings) {
        // Flags carry no value, so they are picked out before assign, which would refuse them.
        if (word == "loop") {
            sound.loop = true;
        } else if (word == "stereo") {
            sound.stereo = true;
        } else {
            assign(word, fields);
        }
    }
    return sound;
}

void readNotes(Words words, std::vector<Chord>& chords) {
    for (const auto& word : words) {
        // A dash lengthens the chord or rest before it, even one from the line above: "C4 - . G4"
        // gives two steps of C4, one of rest and one of G4. As the first word of a part's notes it
        // is refused.
        if (word == "-" && !chords.empty()) {
            ++chords.back().steps;
        } else if (word == ".") {
            chords.emplace_back();
        } else if (word != "|") {
            Chord& chord = chords.emplace_back();
            for (const auto& note : split(word, '+')) chord.frequencies.push_back(frequencyOf(note));
        }
    }
}

Part readPart(const Instrument& instrument, Words words) {
    Part part{.instrument = instrument};
    const Fields fields = {{"step", &part.step},         {"repeat", &part.repeat}, {"gain", &part.gain},
                           {"pan", &part.pan},           {"reverb", &part.reverb}, {"echo", &part.echo},
                           {"echo_time", &part.echoTime}};
    // Settings end at the first bar. Without one the part has no notes yet, and following lines
    // that start with a bar can add them.
    for (; !words.empty() && words[0] != "|"; words = words.subspan(1)) {
        if (words[0].starts_with("at=")) {
            // Drops the default start at 0, so at=4,8 plays the part twice, not three times.
            part.starts.clear();
            for (const auto& start : split(words[0].substr(3), ',')) part.starts.push_back(number(start));
        } else {
            assign(words[0], fields);
        }
    }
    readNotes(words, part.chords);
    return part;
}

/// Lines belong to the instrument or the sound that was opened last.
class Reader {
public:
    explicit Reader(Score& score) : score_(score) {}

    void readLine(Words words) {
        if (words[0] == "instrument" && words.size() == 2) {
            // Opening a known name again adds to its oscillators. The pointer stays valid as the
            // map grows, whereas sound_ points into a vector and is set anew with each added
            // sound.
            instrument_ = &score_.instruments[words[1]];
            sound_ = nullptr;
        } else if (words[0] == "sound" && words.size() >= 2) {
            sound_ = &score_.sounds.emplace_back(readSound(words[1], words.subspan(2)));
            instrument_ = nullptr;
        } else if (instrument_) {
            instrument_->push_back(readOscillator(words));
        } else if (!sound_) {
            throw std::runtime_error("'instrument' or 'sound' comes first");
        } else if (words[0] == "|" && !sound_->parts.empty()) {
            readNotes(words, sound_->parts.back().chords);
        } else {
            // The part copies the instrument as read so far, so the instrument must come first,
            // and oscillators added to it later don't reach this part.
            sound_->parts.push_back(readPart(lookUp(score_.instruments, words[0]), words.subspan(1)));
        }
    }

private:
    Score& score_;
    Instrument* instrument_ = nullptr;
    Sound* sound_ = nullptr;
};

}  // namespace

void readScore(const std::string& path, Score& score) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read " + path);
    // With a new Reader, a file can't continue the block that the one before left open, though
    // score still holds the earlier instruments.
    Reader reader(score);
    std::string line;
    for (int lineNumber = 1; std::getline(file, line); ++lineNumber) {
        try {
            if (const auto words = split(line, ' '); !words.empty()) reader.readLine(words);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(path + ":" + std::to_string(lineNumber) + ": " + error.what());
        }
    }
}

}  // namespace marevane::synth
