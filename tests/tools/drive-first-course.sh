#!/usr/bin/env bash
# A new player's first voyage, played through keltra-drive as a player who knows nothing of the game: it reads
# each screen from `dump`, reads the story's pages and dialogues by tapping them, taps where the hand's
# fingertip points, draws the course exactly along the fingertip of the hand that sweeps over the chart, and
# turns the helm where the next hand points. It passes once the ship sails its first step.
# Usage: drive-first-course.sh KELTRA-DRIVE WIDTHxHEIGHT
set -euo pipefail
drive=$1
size=$2
width=${size%x*}
height=${size#*x}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

coproc DRIVE { "$drive" --size "$size" 2>"$work/err"; }
exec {to}>&"${DRIVE[1]}" {from}<&"${DRIVE[0]}"

fail() {
    echo "FAILED at $size: $*" >&2
    printf '%s\n' "${screen[@]}" >&2
    cat "$work/err" >&2
    exit 1
}

send() {
    printf '%s\n' "$@" >&"$to"
    [ -z "${KELTRA_TRACE:-}" ] || printf '> %s\n' "$@" >&2
}

# Reads the screen into `screen`, a line each; a dump ends with an empty line.
look() {
    send dump
    screen=()
    local line
    while IFS= read -r -t 120 -u "$from" line; do
        [ -n "$line" ] || return 0
        screen+=("$line")
    done
    fail "the driver stopped answering"
}

shows() { printf '%s\n' "${screen[@]}" | grep -q -- "$1"; }

# The fingertip of the hand on top, and the way it points: "X Y DX DY", or nothing.
hand() {
    printf '%s\n' "${screen[@]}" | sed -n 's/.*quest_hand\.png .* fingertip \([-0-9]*\),\([-0-9]*\) pointing \([-0-9.]*\),\([-0-9.]*\).*/\1 \2 \3 \4/p' |
        head -n 1
}

# Taps just beyond the fingertip, where it points.
tap_where_it_points() {
    local x y dx dy
    read -r x y dx dy <<<"$1"
    send "tap $(awk -v x="$x" -v y="$y" -v dx="$dx" -v dy="$dy" 'BEGIN { printf "%d %d", x + 6 * dx, y + 6 * dy }')"
}

# Follows the sweeping hand from one start of its sweep to the next, a look every other frame, and draws the
# course along the fingertips seen on the way.
draw_along_the_sweep() {
    local jump=$((60 * height / 640))
    local tips=() last="" starts=0 tip x y lx ly
    for ((frame = 0; frame < 400 && starts < 2; frame++)); do
        send "wait 0.034"
        look
        tip=$(hand)
        [ -n "$tip" ] || fail "the course's hand went"
        read -r x y _ <<<"$tip"
        if [ -n "$last" ]; then
            read -r lx ly <<<"$last"
            if (((x - lx) * (x - lx) + (y - ly) * (y - ly) > jump * jump)); then
                starts=$((starts + 1))
                [ "$starts" -lt 2 ] || break
                tips=()
            fi
        fi
        [ "$starts" -lt 1 ] || tips+=("$x $y")
        last="$x $y"
    done
    [ "$starts" -ge 2 ] || fail "the course's hand never swept twice"
    [ "${#tips[@]}" -ge 4 ] || fail "the sweep showed only ${#tips[@]} places"
    send "drag ${tips[*]}"
}

send "login new" "tap login_queding.png" "wait 2"
drawn=0
for ((round = 0; round < 300; round++)); do
    send "wait 0.5"
    look
    if shows '^sent navigation '; then
        [ "$drawn" = 1 ] || fail "the ship sailed before the course was drawn"
        echo "the first course, drawn along the hand at $size, is sailed"
        exit 0
    fi
    top=${screen[0]#*from the top: }
    top=${top%% *}
    tip=$(hand)
    if [ "$top" = NewFunctionForm ]; then
        send "tap all_queding.png"
    elif [ -n "$tip" ] && [ "$top" = SailForm ] && [ "$drawn" = 0 ]; then
        # At sea the first hand shows the course.
        draw_along_the_sweep
        drawn=1
    elif [ -n "$tip" ]; then
        tap_where_it_points "$tip"
    elif [ "$top" = NewbieForm ]; then
        # What the overlay lifts above its dimming, with no hand at it, as the chart's sea with its marker.
        send "tap $(printf '%s\n' "${screen[@]:2}" | sed -n '/^[A-Z]/q; s/.* \[\([-0-9]*\),\([-0-9]*\) \([0-9]*\)x\([0-9]*\)\] touch$/\1 \2 \3 \4/p' |
            awk 'NR == 1 { printf "%d %d", $1 + $3 / 2, $2 + $4 / 2 }')"
    else
        # The story's pages and the dialogues go on at a tap anywhere.
        send "tap $((width / 2)) $((height / 2))"
    fi
done
fail "no voyage after $round rounds"
