// Random play for a long while, to see whether memory and the time of a frame stay flat.
#pragma once

#include <cstdint>

namespace bench {

// Plays the ready role at random, without faults, for so many hours of played game time, which passes faster
// than real time; the times for which the game is put away do not count. After each round of steps prints a
// line: the game time, the resident and allocated memory, what the driver's log of requests takes, the live
// nodes and textures, the pictures on the card, the time of a frame of the screen and its top form. Problems
// that the game reports are printed and play goes on. Returns the exit code: not 0 when random play found
// one.
int playAtRandomFor(double gameHours, std::uint32_t seed);

}  // namespace bench
