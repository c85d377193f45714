// The local server under a flood of requests from many clients at once, to see whether its memory and its
// rate of replies stay flat.
#pragma once

#include <string>

namespace bench {

// Starts the program keltra-server beside this one on a fresh database, and writes `storedRoles` played roles
// of the ready server into it. Each of `runs` then logs in `clients` new players with the ready role and has
// them send `requests` requests in all, each player its next as soon as its reply is in: a mix of the
// commands that a player's game sends most, or only `command` of them when given. One more player taps now
// and then. Every second prints the requests so far, the replies a second since the last line and the
// server's resident memory, now and at most, in MiB; after each run what the player waited and the memory
// left; then the peak, how much it grew a run after the second, and the requests refused. Returns the exit
// code: not 0 when a request was refused, the player was not served, or the server's memory ever passed its
// bound or grew faster than its bound from run to run.
int floodServer(int requests, int clients, int runs, const std::string& command = {}, int storedRoles = 0);

}  // namespace bench
