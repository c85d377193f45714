// The local server under a flood of requests from many clients at once, to see whether its memory and its
// rate of replies stay flat.
#pragma once

namespace bench {

// Starts the program keltra-server beside this one on a fresh database, logs in `clients` players with the
// ready role of the second server and has them send `requests` synchronisations in all, each player its next
// as soon as its reply is in. Every second
// prints the requests so far, the replies a second since the last line and the server's resident memory,
// now and at most, in MiB; then the peak and the requests refused. Returns the exit code: not 0 when a
// request was refused or the server's memory ever passed its bound.
int floodServer(int requests, int clients);

}  // namespace bench
