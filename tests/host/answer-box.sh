#!/usr/bin/env bash
# A native box shown in play ($1 shows one over its window once the window has the focus) is answered: the
# program goes on and ends with code 0, and nothing in it touches its connection to the display on the box's
# behalf, which would end the box's process with an error of that connection written to the terminal.
set -euo pipefail
program=$1
. "$(dirname "$0")/box-test.sh"
"$program" 2>"$scratch/err" &
shown=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Box owner$') || fail "no window"

box() {
    xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) "Answer me".*/\1/p'
}
for _ in {1..100}; do
    [[ -n $(box) ]] && break
    xdotool mousemove --window "$window" 160 100 mousedown 1 sleep 0.1 mouseup 1
    sleep 0.1
done
id=$(box)
[[ -n $id ]] || fail "no box"
xdotool windowfocus --sync "$id" key Return
timeout 10 tail --pid=$shown -f /dev/null || fail "still running 10 s after the box was answered"
code=0
wait $shown || code=$?
((code == 0)) || fail "exit code $code"
# The box's own process writes to the same terminal and may still be ending.
for _ in {1..20}; do
    [[ -z $(box) ]] && break
    sleep 0.1
done
if grep -E 'XIO|Sanitizer|runtime error' "$scratch/err"; then fail "an error after the answer"; fi
echo "the box was answered and the program went on"
