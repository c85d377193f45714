#!/usr/bin/env bash
# The desktop program ($1) answers its start screen's account badge in the game's own box, inside its window,
# on a display where a native box could show too: no other window opens, the game's box is answered in the
# window, and a close of the window ($2 sends what the close button sends) afterwards ends the game with code 0,
# with nothing said of its connection to the display. $3 reads a colour of the window.
set -euo pipefail
keltra=$1 close=$2 colour=$3
. "$(dirname "$0")/box-test.sh"
# Points of the window at its first size, 960 x 640: the badge, the box's confirm, and a point that shows the
# sea on the start screen and the box's parchment while the box stands.
badge=(144 531) confirm=(480 438) probe=(650 420)

"$keltra" --profile "$scratch/profile" --account badge 2>"$scratch/err" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Keltra$') || fail "no window"

# shows KIND: whether the probe's point shows the sea of the start screen or the parchment of the box.
shows() {
    local red green blue
    read -r red green blue < <("$colour" "$window" "${probe[@]}") || return 1
    case $1 in
    sea) ((blue > red + 60)) ;;
    parchment) ((red > 230 && green > 215 && green < 240 && blue > 170 && blue < 205)) ;;
    esac
}
# Whether a window of a name shows besides the game's.
other_window() {
    local id
    for id in $(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) ".*/\1/p'); do
        ((id == window)) && continue
        xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' && return 0
    done
    return 1
}
tap() {
    xdotool mousemove --window "$window" "$1" "$2" mousedown 1 sleep 0.1 mouseup 1
}

for _ in {1..600}; do
    shows sea && break
    sleep 0.1
done
shows sea || fail "no start screen within a minute"
# The screen may take touches a little after it shows.
for _ in {1..20}; do
    tap "${badge[@]}"
    for _ in {1..10}; do
        other_window && fail "the badge opened a window of its own"
        shows parchment && break 2
        sleep 0.1
    done
done
shows parchment || fail "the badge's box never showed in the window"

tap "${confirm[@]}"
for _ in {1..50}; do
    shows parchment || break
    sleep 0.1
done
! shows parchment || fail "the box was not answered in the window"
! other_window || fail "a window of its own showed"

"$close" "$window" || fail "could not send the close"
timeout 5 tail --pid=$game -f /dev/null || fail "still running 5 s after the close"
code=0
wait $game || code=$?
((code == 0)) || fail "exit code $code"
if grep -E 'XIO|Sanitizer|runtime error' "$scratch/err"; then fail "an error at the end"; fi
echo "the account badge answered in the game's window, and the game closed cleanly"
