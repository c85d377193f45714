#!/usr/bin/env bash
# Plays the desktop program ($1) with mouse and keyboard in a real window: Start, a typed name, Enter.
set -euo pipefail
profile=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$profile"' EXIT
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11 DBUS_SESSION_BUS_ADDRESS=disabled:
. "$(dirname "$0")/make-role.sh"

"$1" --profile "$profile" --account tester &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Keltra$')
if ! make_role "$window" "$profile" Qwzxy; then
    echo "FAILED: the role was never created" >&2
    exit 1
fi
kill -TERM $game
wait $game
log=$(find "$profile" -name log.log)
[[ -f $log ]] && ! grep -aE '^(Error|Assert): ' "$log"
