#!/usr/bin/env bash
# A failed run of keltra-drive on a profile tells where its clock started, and --start-time plays it again: on a
# copy of the profile as it was, the same commands show the same game, and fail with the same start time.
# Usage: drive-replay.sh KELTRA-DRIVE
set -euo pipefail
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Fails at its last line, after the harbour has been shown.
script=$'login veteran\ndump\ntap nowhere.png\n'

# run NAME [OPTION...]: plays the script on a fresh profile, which must fail.
run() {
    local name=$1
    shift
    mkdir "$work/$name"
    if printf '%s' "$script" | "$drive" --profile "$work/$name" "$@" >"$work/$name.out" 2>"$work/$name.err"; then
        echo "the run '$name' did not fail"
        exit 1
    fi
}

start_time() {
    sed -n 's/.*the clock started at \([0-9]*\); --start-time \1 plays the same run again$/\1/p' "$work/$1.err"
}

run first
first=$(start_time first)
[ -n "$first" ] || { echo "the failure does not tell the start time:"; cat "$work/first.err"; exit 1; }
now=$(($(date +%s) * 1000))
[ $((now - first)) -ge 0 ] && [ $((now - first)) -lt 600000 ] || { echo "a profile's clock starts at $first"; exit 1; }

sleep 1  # so that the present has moved on
run again --start-time "$first"
[ "$(start_time again)" = "$first" ] || { echo "the replay started at $(start_time again), not $first"; exit 1; }
diff "$work/first.out" "$work/again.out" || { echo "the replay showed another game"; exit 1; }
grep -q 'nowhere.png' "$work/again.err" || { echo "the replay failed otherwise:"; cat "$work/again.err"; exit 1; }
echo "the replay of a run that started at $first played the same game"
