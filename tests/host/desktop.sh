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

# answering_box TITLE COMMAND...: runs COMMAND with what it says on the terminal in $said, answering with
# Return the native box named TITLE whenever one shows; the box's width and height are left in $box_geometry
# ("" if none showed). Its exit code is the command's; a command still running after a minute is stopped.
said= box_geometry=
answering_box() {
    local title=$1 output pid box code=0
    shift
    output=$(mktemp)
    "$@" >"$output" 2>&1 &
    pid=$!
    box_geometry=
    for _ in {1..600}; do
        kill -0 $pid 2>/dev/null || break
        # The box's name is no string that xdotool's search reads; the window tree has it with its size.
        box=$(xwininfo -root -tree 2>/dev/null | sed -n "s/^ *\(0x[0-9a-f]*\) \"$title\": ([^)]*) *\([0-9]*\)x\([0-9]*\)+.*/\1 \2 \3/p")
        if [[ -n $box ]]; then
            read -r box width height <<<"$box"
            if [[ -z $box_geometry ]]; then
                box_geometry="$width $height"
                [[ -z ${KELTRA_BOX_SHOT:-} ]] || import -window root "$KELTRA_BOX_SHOT"
            fi
            timeout 5 xdotool windowfocus --sync "$box" key Return 2>/dev/null || true
            sleep 0.5
        fi
        sleep 0.1
    done
    if kill -0 $pid 2>/dev/null; then
        kill -KILL $pid
        echo "still running after a minute" >>"$output"
    fi
    wait $pid || code=$?
    said=$(cat "$output")
    rm -f "$output"
    return $code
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
# The terminal is told, and so is a player in a box where the display can show one (one whose X server has
# fonts for it, as a desktop's has); the box is answered here, so that nobody has to.
reason="Keltra cannot start: the saved game $damaged/server.db cannot be read or written"
if answering_box "Keltra cannot start" env SDL_VIDEODRIVER=x11 "$keltra" --profile "$damaged"; then
    fail "started with a damaged saved game"
fi
[[ $said == *"$reason"* ]] || fail "the terminal was told: $said"
if [[ -n $box_geometry ]]; then
    read -r width height <<<"$box_geometry"
    ((width <= 1024)) || fail "the box is ${width} wide"
fi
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
