#!/usr/bin/env bash
# The desktop program ($1) while its native box says that the saved game cannot be read: SIGTERM ends it within
# a few seconds, and so does a close of the game's window ($2 sends what the close button sends), and the box goes
# with it. The box would hold the game for as long as it showed.
set -euo pipefail
keltra=$1 close=$2
. "$(dirname "$0")/box-test.sh"
profile=$scratch/damaged
mkdir "$profile"
echo "not a saved game" >"$profile/server.db"

box_shows() {
    xwininfo -root -tree 2>/dev/null | grep -q '"Keltra cannot start"'
}

for ending in SIGTERM close; do
    "$keltra" --profile "$profile" 2>"$scratch/err" &
    game=$!
    for _ in {1..600}; do
        box_shows && break
        kill -0 $game 2>/dev/null || fail "$ending: the game ended before its box showed"
        sleep 0.1
    done
    box_shows || fail "$ending: no box within a minute"
    if [[ $ending == SIGTERM ]]; then
        kill -TERM $game
    else
        window=$(xdotool search --name '^Keltra$' | head -1)
        "$close" "$window" || fail "could not send the close"
    fi
    timeout 5 tail --pid=$game -f /dev/null || fail "$ending: still running 5 s after it"
    code=0
    wait $game || code=$?
    ((code < 128)) || fail "$ending: ended by signal $((code - 128))"
    for _ in {1..50}; do
        box_shows || break
        sleep 0.1
    done
    ! box_shows || fail "$ending: the box stayed after the game"
done
[[ $(cat "$profile/server.db") == "not a saved game" ]] || fail "the damaged saved game was changed"
echo "the game ended during its box twice"
