/*
 * Renders each note as overtones plus noise under an envelope and adds it to a stereo mix. Each
 * side then gets its reverb, and a looping score has everything past its end folded back onto its
 * start. The order matters: folding after the reverb carries the echoes across the seam, and the
 * level is set last because both steps change the peak.
 */
#include "tools/bake/sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace bake {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kRingOut = 1.5;  // Seconds that the reverb gets after the last note.
constexpr double kMiddleCHertz = 261.63;
// Well below half the sample rate, above which an overtone would fold back as a false pitch.
constexpr double kHighestOvertone = 12000;
constexpr float kMusicPeak = 0.6f;
constexpr float kEffectPeak = 0.85f;

size_t samplesIn(double seconds) {
    return static_cast<size_t>(seconds * kSampleRate);
}

/// The sine of a phase in turns, from a table: a piece needs some hundred million of them.
float sine(double turns) {
    constexpr size_t kSteps = 1 << 14;
    static const std::vector<float> kTable = [] {
        std::vector<float> table(kSteps);
        for (size_t i = 0; i < kSteps; ++i) table[i] = static_cast<float>(std::sin(kTurn * i / kSteps));
        return table;
    }();
    // Whole turns drop out through the remainder: 1.25 turns is entry 20480, which wraps to 4096,
    // a quarter turn. The phase must not be negative, as it is cast to an unsigned index.
    return kTable[static_cast<size_t>(turns * kSteps) % kSteps];
}

// A one-pole filter that moves a fixed share of the way to each new sample. It remembers its last
// output, so every signal needs an instance of its own.
class LowPass {
public:
    explicit LowPass(double hertz) : m_rate(1 - std::exp(-kTurn * hertz / kSampleRate)) {}
    double operator()(double sample) { return m_value += m_rate * (sample - m_value); }

private:
    double m_rate;
    double m_value = 0;
};

/// The fundamental's phase at each sample, with the vibrato fading in and a drum's pitch falling.
std::vector<double> phasesOf(const Instrument& instrument, double frequency, size_t count) {
    constexpr double kVibratoHertz = 5.3;
    constexpr double kVibratoOnset = 0.4;
    // The drop shrinks to e^-3, about 5 %, in a tenth of a second. A kick at 55 Hz with a drop of
    // 1.6 starts near 143 Hz.
    const double dropFade = std::exp(-30.0 / kSampleRate);
    std::vector<double> phases(count);
    double drop = instrument.drop;
    for (size_t i = 1; i < count; ++i, drop *= dropFade) {
        const double time = 1.0 * i / kSampleRate;
        const double wobble =
            instrument.vibrato * std::min(1.0, time / kVibratoOnset) * sine(time * kVibratoHertz);
        // Summing small advances keeps the wave continuous while its frequency changes.
        phases[i] = phases[i - 1] + frequency * (1 + wobble + drop) / kSampleRate;
    }
    return phases;
}

void addOvertones(std::vector<double>& wave, const Note& note) {
    const Instrument& instrument = *note.instrument;
    // A drum keeps the intervals of the score: a tom of 88 Hz played at 440 Hz sounds at 440 /
    // 261.63 * 88, about 148 Hz.
    const double frequency =
        note.frequency * (instrument.frequency > 0 ? instrument.frequency / kMiddleCHertz : 1);
    const std::vector<double> phases = phasesOf(instrument, frequency, wave.size());
    // The pair is a copy, so `level` can fade below without touching the shared instrument.
    for (auto [ratio, level] : instrument.overtones) {
        if (frequency * ratio > kHighestOvertone) continue;
        // The fundamental has ratio 1 and gets no extra fading; the higher the ratio, the faster
        // the fade.
        const double fade = std::exp(-instrument.damping * (ratio - 1) / kSampleRate);
        const double detuned = ratio * (1 + instrument.chorus);
        for (size_t i = 0; i < wave.size(); ++i, level *= fade) {
            wave[i] += level * (0.7 * sine(phases[i] * ratio) + 0.3 * sine(phases[i] * detuned));
        }
    }
}

void addNoise(std::vector<double>& wave, const Instrument& instrument, std::minstd_rand& random) {
    LowPass upper(instrument.noiseHigh), smoother(instrument.noiseHigh), lower(instrument.noiseLow);
    for (double& sample : wave) {
        // Two low passes cut what lies above the band, and subtracting a third, lower one removes
        // what lies below it.
        const double noise = smoother(upper(2.0 * random() / std::minstd_rand::max() - 1));
        sample += instrument.noise * (noise - lower(noise));
    }
}

void addNote(Stereo& mix, const Note& note, std::minstd_rand& random) {
    const Instrument& instrument = *note.instrument;
    std::vector<double> wave(samplesIn(note.length + instrument.release));
    addOvertones(wave, note);
    if (instrument.noise > 0) addNoise(wave, instrument, random);

    // Pan -1 gives angle 0 and only the left side, 1 gives a quarter turn and only the right. In
    // the centre both get about 0.71, so the power stays the same across the range.
    const double angle = (note.pan + 1) * kTurn / 8;
    const std::array sides{std::cos(angle), std::sin(angle)};
    const double fade = std::exp(-instrument.decay / kSampleRate);
    const size_t start = samplesIn(note.start);
    double level = note.gain;
    for (size_t i = 0; i < wave.size(); ++i, level *= fade) {
        const double time = 1.0 * i / kSampleRate;
        // Stays at 1 until the release, then falls to 0 at the end of `wave`. It is squared below,
        // so halfway through the release a quarter of the level is left.
        const double held = std::min(1.0, 1 - (time - note.length) / instrument.release);
        const double sample = wave[i] * level * std::min(1.0, time / instrument.attack) * held * held;
        for (size_t side = 0; side < mix.size(); ++side)
            mix[side][start + i] += static_cast<float>(sample * sides[side]);
    }
}

/// Damped echoes of unrelated lengths, smeared by all-pass filters. `spread` makes the sides differ.
void addReverb(std::vector<float>& samples, double amount, size_t spread) {
    constexpr size_t kEchoes[] = {1327, 1493, 1657, 1811, 1999, 2179};
    constexpr size_t kSmears[] = {571, 347, 211};
    constexpr double kFeedback = 0.8;
    constexpr double kDampingHertz = 4000;

    std::vector<float> wet(samples.size());
    for (const size_t delay : kEchoes) {
        std::vector<double> line(delay + spread);
        LowPass damp(kDampingHertz);
        for (size_t i = 0; i < samples.size(); ++i) {
            // The slot still holds what was written one line length ago, so it has to be read
            // before it is overwritten. The feedback below 1 makes the echoes die out.
            double& slot = line[i % line.size()];
            wet[i] += static_cast<float>(slot / std::size(kEchoes));
            slot = samples[i] + kFeedback * damp(slot);
        }
    }
    for (const size_t delay : kSmears) {
        std::vector<float> line(delay + spread);
        for (size_t i = 0; i < wet.size(); ++i) {
            float& slot = line[i % line.size()];
            // An all-pass step: it spreads the echoes in time but leaves the balance of
            // frequencies alone.
            const float fed = wet[i] + 0.6f * slot;
            wet[i] = slot - 0.6f * fed;
            slot = fed;
        }
    }
    for (size_t i = 0; i < samples.size(); ++i) samples[i] += static_cast<float>(2 * amount * wet[i]);
}

void wrapAround(std::vector<float>& samples, size_t length) {
    // With a length of 100, sample 250 is added to sample 50, so a tail longer than the piece
    // wraps several times. The length must not be 0.
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void normalise(Stereo& mix, float wanted) {
    // The tiny starting value avoids a division by zero for a silent mix. Both sides share one
    // peak, which preserves the panning.
    float peak = 1e-6f;
    for (const auto& side : mix) {
        for (const float sample : side) peak = std::max(peak, std::abs(sample));
    }
    for (auto& side : mix) {
        for (float& sample : side) sample *= wanted / peak;
    }
}

}  // namespace

Stereo synthesise(const Score& score) {
    constexpr size_t kStereoSpread = 37;
    if (score.notes.empty()) throw std::runtime_error("no notes");
    // A note may ring on past the score's length, and the buffer must hold its release as well,
    // since addNote writes without checking bounds.
    double end = score.length;
    for (const Note& note : score.notes)
        end = std::max(end, note.start + note.length + note.instrument->release);

    Stereo mix;
    mix.fill(std::vector<float>(samplesIn(end + kRingOut)));
    // The default seed is fixed, so the same score gives the same noise each time, while one
    // generator for all notes keeps repeated strikes from sounding identical.
    std::minstd_rand random;
    for (const Note& note : score.notes) addNote(mix, note, random);
    for (size_t side = 0; side < mix.size(); ++side) {
        addReverb(mix[side], score.reverb, side * kStereoSpread);
        if (score.loops) wrapAround(mix[side], std::max<size_t>(samplesIn(score.length), 1));
    }
    normalise(mix, score.loops ? kMusicPeak : kEffectPeak);
    return mix;
}

}  // namespace bake
