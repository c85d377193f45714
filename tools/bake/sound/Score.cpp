/*
 * Turns the lines of a score into notes with times in seconds and pitches in hertz. ScoreReader
 * first gathers the tempo, the chords and the voices, all in beats. Only finish makes notes of
 * them, because how often a voice repeats depends on the longest part, and because chords and
 * tempo may come after the voices that need them.
 */
#include "tools/bake/sound/Score.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "tools/bake/base/Strings.h"

namespace bake {
namespace {

constexpr int kOctave = 12;
// Pitches are MIDI note numbers, in which 69 is the A of 440 Hz.
constexpr int kConcertA = 69;
constexpr int kMiddleC = 60;

/// Semitones above the root, by what follows the root in a chord's name.
const std::map<std::string, std::vector<int>> kChordKinds = {
    {"", {0, 4, 7}},    {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
    {"sus", {0, 5, 7}}, {"maj7", {0, 4, 7, 11}}, {"dim", {0, 3, 6}},
};

/// A word of a voice or of the chords, in beats.
struct Step {
    // What remains of the word without its length: a rest `-`, or notes joined by `+`.
    std::string symbol;
    double start;
    double length;
};

/// "C4:1 D4 | E4:.5": a length holds until the next one, and bar lines are for the reader.
std::vector<Step> readSteps(const std::vector<std::string>& symbols) {
    // The example above gives starts 0, 1 and 2 with lengths 1, 1 and .5, so it ends at beat 2.5.
    std::vector<Step> steps;
    double time = 0;
    double length = 1;
    for (const std::string& word : symbols) {
        // addVoice passes all its words, so the settings among them are skipped here.
        if (word == "|" || asSetting(word)) continue;
        const size_t colon = word.find(':');
        if (colon != std::string::npos) length = toNumber(word.substr(colon + 1));
        // This keeps endOf above zero for whatever was read; a voice of no length would repeat
        // forever in play.
        if (length <= 0) throw std::runtime_error("'" + word + "' has no length");
        steps.push_back({word.substr(0, colon), time, length});
        time += length;
    }
    if (steps.empty()) throw std::runtime_error("no notes");
    return steps;
}

double endOf(const std::vector<Step>& steps) {
    return steps.empty() ? 0 : steps.back().start + steps.back().length;
}

/// Takes "F#" or "Bb" off the front and returns its semitones above C.
int takePitchClass(std::string& symbol) {
    // The position in the string is the number of semitones: C is 0, E is 4, F is 5 and B is 11.
    const size_t letter =
        symbol.empty() ? std::string::npos : std::string_view("C D EF G A B").find(symbol[0]);
    if (letter == std::string::npos) throw std::runtime_error("'" + symbol + "' is no note");
    // For a single letter, `symbol[1]` is the string's terminating zero, which may be read and
    // gives no shift.
    const int shift = (symbol[1] == '#') - (symbol[1] == 'b');
    symbol.erase(0, shift == 0 ? 1 : 2);
    return static_cast<int>(letter) + shift;
}

struct Voice {
    const Instrument* instrument;
    // The defaults double as the list of options that addVoice accepts. `from` and `to` are in
    // beats.
    std::map<std::string, double> settings{
        {"gain", 1}, {"pan", 0}, {"octave", 0}, {"from", 0}, {"to", HUGE_VAL}};
    std::vector<Step> steps;
    std::string origin;
};

class ScoreReader {
public:
    void read(const SourceLine& statement) {
        std::string_view rest = statement.text;
        const std::string keyword = takeWord(rest);
        if (keyword == "tempo") {
            // Seconds per beat: 120 gives 0.5, the same as the default. The lower limit of 1 keeps
            // the divisor above zero.
            m_beatLength = 60 / std::max(toNumber(rest), 1.0);
        } else if (keyword == "reverb") {
            m_score.reverb = toNumber(rest);
        } else if (keyword == "loop") {
            m_score.loops = true;
        } else if (keyword == "chords") {
            m_chords = readSteps(words(rest));
        } else {
            addVoice({.instrument = &findInstrument(keyword), .origin = statement.origin}, words(rest));
        }
    }

    Score finish(Problems& problems) {
        // The piece lasts as long as its longest part: with 16 beats of chords and a voice of 8
        // beats from beat 4, it is 16. `to` does not shorten it.
        double beats = endOf(m_chords);
        for (const Voice& voice : m_voices)
            beats = std::max(beats, voice.settings.at("from") + endOf(voice.steps));
        for (const Voice& voice : m_voices) problems.guard(voice.origin, [&] { play(voice, beats); });
        m_score.length = beats * m_beatLength;
        return m_score;
    }

private:
    void addVoice(Voice voice, const std::vector<std::string>& symbols) {
        for (const std::string& word : symbols) {
            const auto setting = asSetting(word);
            if (!setting) continue;
            if (!voice.settings.contains(setting->first))
                throw std::runtime_error("unknown option '" + setting->first + "'");
            voice.settings[setting->first] = toNumber(setting->second);
        }
        voice.steps = readSteps(symbols);
        m_voices.push_back(std::move(voice));
    }

    /// In a looping piece a short voice repeats, which is all an accompaniment needs.
    void play(const Voice& voice, double beats) {
        const double end = std::min(beats, voice.settings.at("to"));
        // A looping voice of 4 beats in a piece of 10 starts at 0, 4 and 8, and the last round
        // strikes only the steps that begin before beat 10. A struck step keeps its full length.
        for (double offset = voice.settings.at("from"); offset < end; offset += endOf(voice.steps)) {
            for (const Step& step : voice.steps) {
                if (step.symbol != "-" && offset + step.start < end) strike(voice, step, offset + step.start);
            }
            if (!m_score.loops) break;
        }
    }

    void strike(const Voice& voice, const Step& step, double beat) {
        constexpr double kOffBeatGain = 0.8;
        // Notes that start on a whole beat are a little louder than those between.
        const double gain = voice.settings.at("gain") * (beat == std::floor(beat) ? 1 : kOffBeatGain);
        for (const std::string& symbol : split(step.symbol, '+')) {
            // Middle C is (60 - 69) / 12 = -0.75 octaves from concert A, which makes 440 *
            // 2^-0.75, about 261.63 Hz.
            const double octaves = (pitchOf(symbol, beat) - kConcertA) / 12.0 + voice.settings.at("octave");
            m_score.notes.push_back({voice.instrument, beat * m_beatLength, step.length * m_beatLength,
                                     440 * std::exp2(octaves), gain, voice.settings.at("pan")});
        }
    }

    int pitchOf(std::string symbol, double beat) const {
        if (symbol == "x") return kMiddleC;
        // Chord tones count from 1, and smaller numbers are raised to 1 so that the unsigned index
        // cannot wrap.
        if (const auto tone = asNumber(symbol))
            return chordTone(static_cast<size_t>(std::max(*tone, 1.0)) - 1, beat);
        // What is left after the letter is the octave: `Bb3` is 10 + (3 + 1) * 12 = 58.
        const int pitchClass = takePitchClass(symbol);
        return pitchClass + (static_cast<int>(toNumber(symbol)) + 1) * kOctave;
    }

    /// Counts up through the chord that sounds at `beat`, from a root just below middle C.
    int chordTone(size_t index, double beat) const {
        constexpr int kLowestRoot = 53;
        if (m_chords.empty()) throw std::runtime_error("chord tones need a `chords` line");
        // Chords repeat for the whole piece. The small addition lets a beat that rounding left
        // just short of a change land on the new chord.
        const double within = std::fmod(beat + 1e-6, endOf(m_chords));
        // The first chord that starts later, less one, is the one that sounds; the first starts at
        // 0.
        std::string name = std::prev(std::ranges::upper_bound(m_chords, within, {}, &Step::start))->symbol;
        // Folds the root into 53 to 64, so F gives 53, C gives 60 and E gives 64. The call also
        // strips the root from `name`, leaving the kind to look up next.
        const int root = kLowestRoot + (takePitchClass(name) + kMiddleC - kLowestRoot) % kOctave;
        const auto kind = kChordKinds.find(name);
        if (kind == kChordKinds.end()) throw std::runtime_error("unknown kind of chord '" + name + "'");
        // Past the last tone the count goes on an octave higher: over C, tone 4 has index 3 and
        // gives 60 + 0 + 12 = 72.
        return root + kind->second[index % kind->second.size()] +
               kOctave * static_cast<int>(index / kind->second.size());
    }

    Score m_score;
    double m_beatLength = 0.5;
    std::vector<Step> m_chords;
    std::vector<Voice> m_voices;
};

}  // namespace

Score readScore(const SourceFile& file, Problems& problems) {
    ScoreReader reader;
    for (const SourceLine& statement : file.statements())
        problems.guard(statement.origin, [&] { reader.read(statement); });
    return reader.finish(problems);
}

}  // namespace bake
