# Sourced by the host tests: makes a role in the game's window with mouse and keyboard.

# make_role WINDOW PROFILE NAME: Set Sail, a typed name and Enter, repeated until the role is on the game server.
# The screen cannot be seen from here; on the screens before their own, these moves hit nothing.
make_role() {
    local window=$1 profile=$2 name=$3
    xdotool windowfocus "$window"
    for _ in $(seq 30); do
        xdotool mousemove --window "$window" 480 384 mousedown 1 sleep 0.1 mouseup 1
        sleep 2
        xdotool mousemove --window "$window" 270 589 mousedown 1 sleep 0.1 mouseup 1
        xdotool key --repeat 16 BackSpace type "$name"
        xdotool mousemove --window "$window" 470 595 mousedown 1 sleep 0.1 mouseup 1
        sleep 1.5
        if grep -qa "$name" "$profile"/server.db*; then return 0; fi
    done
    return 1
}
