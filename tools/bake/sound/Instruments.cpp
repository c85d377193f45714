/*
 * Holds the fixed settings of the instruments and looks them up by name. An entry states only what
 * differs from the defaults in the struct, and the synthesiser reads the rest from there. The
 * table is constant and lives as long as the program, so voices and notes can keep plain pointers
 * to its entries.
 */
#include "tools/bake/sound/Instruments.h"

#include <map>
#include <stdexcept>

namespace bake {
namespace {

// Numbers the levels as whole multiples of the fundamental: `{1, .28}` becomes ratio 1 at level 1
// and ratio 2 at level .28. The size is read before the element is added, hence the `+ 1.0`.
std::vector<Instrument::Overtone> harmonics(std::initializer_list<double> levels) {
    std::vector<Instrument::Overtone> overtones;
    for (const double level : levels) overtones.push_back({overtones.size() + 1.0, level});
    return overtones;
}

// Designated initialisers have to follow the order of the struct's fields. Decay is an exponent
// per second: at 13, a held note is down to e^-1.3, about 0.27 of its level, after a tenth of a
// second. Entries that set `frequency` are tuned to their own pitch, and entries without overtones
// consist of noise alone. Ratios that are not 1, 2, 3 and so on are written out instead of going
// through harmonics.
const std::map<std::string, Instrument> kInstruments = {
    {"flute",
     {.overtones = harmonics({1, .28, .12, .04}),
      .attack = .05,
      .decay = .25,
      .release = .12,
      .vibrato = .005,
      .noise = .05,
      .noiseLow = 1500,
      .noiseHigh = 3500}},
    {"accordion",
     {.overtones = harmonics({.6, .36, .38, .16, .18, .08, .07, .03}),
      .attack = .03,
      .decay = .4,
      .release = .07,
      .chorus = .004}},
    {"strings",
     {.overtones = harmonics({.6, .32, .2, .13, .08, .05, .03}),
      .attack = .28,
      .decay = .1,
      .release = .5,
      .vibrato = .003,
      .chorus = .003}},
    {"fiddle",
     {.overtones = harmonics({.6, .4, .3, .2, .16, .1, .06, .04}),
      .attack = .025,
      .decay = .7,
      .release = .08,
      .vibrato = .006}},
    {"horn",
     {.overtones = harmonics({.7, .55, .34, .18, .09, .04}),
      .attack = .05,
      .decay = .35,
      .damping = .15,
      .release = .14,
      .vibrato = .002,
      .chorus = .0012}},
    {"harp", {.overtones = harmonics({1, .42, .2, .1, .05}), .decay = 2.4, .damping = 1.8, .release = .9}},
    {"lute",
     {.overtones = harmonics({.8, .6, .4, .22, .16, .1, .05}), .decay = 3.5, .damping = 2.2, .release = .2}},
    {"bass",
     {.overtones = harmonics({1, .55, .22, .08}),
      .attack = .008,
      .decay = 1.6,
      .damping = 1.2,
      .release = .1}},
    {"marimba",
     {.overtones = {{1, 1}, {4, .25}, {9.9, .05}},
      .attack = .002,
      .decay = 5.5,
      .damping = 4,
      .release = .4}},
    {"bell",
     {.overtones = {{1, 1}, {2, .3}, {2.76, .18}, {5.4, .08}},
      .attack = .002,
      .decay = 2,
      .damping = .9,
      .release = 1.5}},
    {"kick",
     {.overtones = harmonics({1.4}),
      .attack = .002,
      .decay = 13,
      .release = .3,
      .frequency = 55,
      .drop = 1.6}},
    {"tom",
     {.overtones = {{1, 1.1}, {1.5, .4}, {2, .2}},
      .attack = .002,
      .decay = 6,
      .damping = 5,
      .release = .5,
      .frequency = 88,
      .drop = .35,
      .noise = .5,
      .noiseLow = 60,
      .noiseHigh = 500}},
    {"snare",
     {.overtones = harmonics({.4}),
      .attack = .001,
      .decay = 22,
      .release = .2,
      .frequency = 190,
      .drop = .3,
      .noise = 1.3,
      .noiseLow = 900,
      .noiseHigh = 6000}},
    {"shaker",
     {.attack = .008, .decay = 40, .release = .1, .noise = 1, .noiseLow = 5000, .noiseHigh = 10000}},
    {"cymbal",
     {.attack = .003, .decay = 2.5, .release = 1.5, .noise = .9, .noiseLow = 4000, .noiseHigh = 12000}},
    {"surf", {.attack = 2.2, .decay = .3, .release = 3, .noise = 1.5, .noiseLow = 200, .noiseHigh = 1100}},
    {"cannon",
     {.overtones = harmonics({1}),
      .attack = .001,
      .decay = 5,
      .release = .8,
      .frequency = 46,
      .drop = 2.5,
      .noise = 4,
      .noiseLow = 40,
      .noiseHigh = 700}},
};

}  // namespace

// A score's reader passes on each keyword that it does not know itself, so a misspelt `tempo` is
// also reported from here as an unknown instrument.
const Instrument& findInstrument(const std::string& name) {
    const auto found = kInstruments.find(name);
    if (found == kInstruments.end()) throw std::runtime_error("unknown instrument '" + name + "'");
    return found->second;
}

}  // namespace bake
