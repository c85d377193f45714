#!/usr/bin/env bash
# Closes the window of the desktop program ($1) with its close button ($2 sends what the button sends), once
# while the game starts and once in the game after a role was made, with a connection to its server that never
# finishes its request, and checks each exit: within a few seconds, code 0, no sanitizer report, the settings
# and the local server's database written and closed, and no error in the log. Then once more in the game with
# no file allowed to grow, where the program must still end by itself.
set -euo pipefail
keltra=$1 close=$2
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11 DBUS_SESSION_BUS_ADDRESS=disabled:
. "$(dirname "$0")/make-role.sh"

fail() {
    echo "FAILED: $*" >&2
    [[ -f ${profile:-}/stderr.txt ]] && cat "$profile/stderr.txt" >&2
    exit 1
}

game=
# start PROFILE: a fresh profile for each life, as on a first start.
start() {
    profile=$scratch/$1
    mkdir "$profile"
    "$keltra" --profile "$profile" --account closer 2>"$profile/stderr.txt" &
    game=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Keltra$') || fail "no window"
}

# drip: a connection to the game's server that sends a byte a second and never finishes its request.
drip() {
    local port
    port=$(ss -Hltnp | sed -n "s/.*127\.0\.0\.1:\([0-9]*\) .*pid=$game,.*/\1/p" | head -1)
    [[ -n $port ]] || fail "the game's server listens nowhere"
    exec 3<>"/dev/tcp/127.0.0.1/$port"
    (while printf G >&3; do sleep 1; done) 2>/dev/null &
    sleep 1
}

# close_window WHEN: sends the close and waits for the game to end, at most $patience seconds; sets $code.
# The server inside the game closes its connections at once, whatever they are doing.
patience=5
close_window() {
    "$close" "$window" || fail "$1: could not send the close"
    code=0
    timeout $patience tail --pid=$game -f /dev/null || fail "$1: still running $patience s after the close"
    wait $game || code=$?
}

# close_and_check WHEN
close_and_check() {
    close_window "$1"
    ((code == 0)) || fail "$1: exit code $code"
    if grep -E 'Sanitizer|runtime error' "$profile/stderr.txt"; then fail "$1: a sanitizer report"; fi
    [[ ! -s $profile/server.db-wal ]] || fail "$1: the database was left open"
    local log
    log=$(find "$profile" -name log.log)
    [[ -n $log ]] || fail "$1: no log"
    if grep -aE '^(Error|Assert): ' "$log"; then fail "$1: the log holds errors"; fi
}

# While the game starts.
start starting
sleep 3
close_and_check "at start-up"

# In the game, once a role is made.
start playing
name=Qwzxy
make_role "$window" "$profile" $name || fail "the role was never made"
[[ -s $profile/platform.token ]] || fail "the sign-in was not kept"
grep -q '"soundFlag"' "$profile/settings.txt" || fail "the sound settings were not kept"
drip
close_and_check "in the game"
exec 3>&-
# Everything is in the database itself once it is closed.
grep -qa $name "$profile/server.db" || fail "the role is not in the closed database"

# In the game, with no room left for any file to grow: every write fails, as on a full disk.
start full
make_role "$window" "$profile" $name || fail "the role was never made"
prlimit --pid $game --fsize=0
close_window "out of room"
((code < 128)) || fail "out of room: ended by signal $((code - 128))"
echo "closed cleanly three times"
