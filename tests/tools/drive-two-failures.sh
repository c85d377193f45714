#!/usr/bin/env bash
# A battle whose request's reply is lost, and then that of the timed synchronisation before the player answers
# the retry box: Yes sends both again, and the battle plays on, where it used to wait for ever.
# Usage: drive-two-failures.sh KELTRA-DRIVE
set -euo pipefail
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

script=$'login veteran
tap main_guanqia.png
expect WorldForm
tap "Frostfang"
expect MissionForm
lose doMission
tap "Drift Ice"
wait 3
expect GUIMessageBox_YESNO
lose synchData
wait 400
tap all_queding.png
wait 30
tap 480 320
tap 100 100
key back
wait 60
dump
monkey 400
'

if ! printf '%s' "$script" | "$drive" --seed 1 >"$work/out" 2>"$work/err"; then
    echo "the play after two failures did not go on:"
    cat "$work/err"
    exit 1
fi
sent=$(grep -c '^sent doMission' "$work/out" || true)
[ "$sent" -ge 2 ] || { echo "the battle's request was sent $sent times, not again after Yes:"; cat "$work/out"; exit 1; }
echo "the battle played on after two failures at once"
