#!/usr/bin/env bash
# Plays the desktop program ($1) with mouse and keyboard in a real window: Start, a typed name, Enter.
set -euo pipefail
profile=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$profile"' EXIT
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11 DBUS_SESSION_BUS_ADDRESS=disabled:

"$1" --profile "$profile" --account tester &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Keltra$')
xdotool windowfocus "$window"

click() { xdotool mousemove --window "$window" "$1" "$2" mousedown 1 sleep 0.1 mouseup 1; }

# The screen cannot be seen from here, so the moves are repeated until the role is on the game server.
# On the screens before their own, they hit nothing.
name=Qwzxy
for _ in $(seq 30); do
    click 480 384
    sleep 2
    click 270 589
    xdotool key --repeat 16 BackSpace type $name
    click 470 595
    sleep 1.5
    if grep -qa $name "$profile"/server.db*; then
        kill -TERM $game
        wait $game
        log=$(find "$profile" -name log.log)
        [[ -f $log ]] && ! grep -aE '^(Error|Assert): ' "$log"
        exit
    fi
done
echo "FAILED: the role was never created" >&2
exit 1
