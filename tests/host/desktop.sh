#!/usr/bin/env bash
# Runs the desktop program ($1) on the current display: bad options, then a whole life in a real window.
set -euo pipefail
keltra=$1
profile=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$profile"' EXIT
export SDL_AUDIODRIVER=dummy
# Otherwise SDL starts a session bus for the scratch display, and its client library leaks.
export DBUS_SESSION_BUS_ADDRESS=disabled:

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# refuses <expected message> <command>...
refuses() {
    local output
    if output=$("${@:2}" 2>&1); then fail "accepted: ${*:2}"; fi
    [[ $output == *"$1"* ]] || fail "${*:2} said: $output"
}

[[ $("$keltra" --help) == *--profile* ]] || fail "--help"
for size in 960 960x x640 0x0 960x640x1 99999999999x640; do refuses "expected WxH" "$keltra" --size $size; done
refuses "expected a prefix" "$keltra" --login-url 127.0.0.1:8470
long=$(printf 'a%.0s' {1..2000})
for account in "" "$long" $'anne\xff' $'anne\xe2\x80\x8b' $'anne\nbonny' ' anne'; do
    refuses "expected a name" timeout 20 "$keltra" --account "$account"
done
refuses "cannot create the profile folder" "$keltra" --profile /dev/null/profile
refuses "no display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$keltra" --profile "$profile"

# A saved game that is not one is named, and left as it is.
damaged=$profile/damaged
mkdir "$damaged"
echo "not a saved game" >"$damaged/server.db"
# The window says it in a box; a display that can show no box, as this one without fonts for it, gets the box's
# text on the terminal under its title.
refuses "Keltra cannot start: the saved game $damaged/server.db cannot be read or written" \
    env SDL_VIDEODRIVER=x11 "$keltra" --profile "$damaged"
[[ $(cat "$damaged/server.db") == "not a saved game" ]] || fail "the damaged saved game was changed"
rm -r "$damaged"

echo left over >"$profile/unfree.txt"
SDL_VIDEODRIVER=x11 "$keltra" --size 800x480 --profile "$profile" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Keltra$') || fail "no window"
[[ $(xdotool getwindowgeometry "$window") == *800x480* ]] || fail "wrong window size"

# Without a window manager, unmapping is what minimises a window.
xdotool sleep 1 windowunmap --sync "$window" sleep 1 windowmap --sync "$window" sleep 1
kill -TERM $game
wait $game || fail "the shutdown was not clean"

[[ -f $profile/unfree.txt && ! -s $profile/unfree.txt ]] || fail "no empty unfree.txt"
[[ -s $profile/server.db && -s $profile/platform.token ]] || fail "no local server or platform"
log=$(find "$profile" -name log.log)
[[ -n $log ]] || fail "no log"
if grep -aE '^(Error|Assert): ' "$log"; then fail "the log holds errors"; fi
