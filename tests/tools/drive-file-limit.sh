#!/usr/bin/env bash
# keltra-drive under a file-size limit, once from its start and once after a login: its writes fail as on a full
# disk, the game shows its box about the saved game, and the driver reports it and exits with 1, where the limit's
# signal used to end it.
# Usage: drive-file-limit.sh KELTRA-DRIVE
set -euo pipefail
drive=$1
work=$(mktemp -d)
trap 'exec 3>&- 2>/dev/null || true; kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

fail() {
    echo "FAILED: $*"
    [[ ! -f $work/err ]] || cat "$work/err"
    exit 1
}

# expect_report WHEN CODE TEXT: the run ended by itself with CODE and told TEXT.
expect_report() {
    ((code < 128)) || fail "$1: ended by signal $((code - 128))"
    ((code == $2)) || fail "$1: exit code $code"
    grep -q -- "$3" "$work/err" || fail "$1: not told '$3'"
}

# From the start, no file may grow: the saved game cannot even be set up. The reports go through a pipe, which
# no limit holds.
code=0
(ulimit -f 0 && exec "$drive" --profile "$work/start" <<<'login veteran') 2>&1 >/dev/null | cat >"$work/err" ||
    code=${PIPESTATUS[0]}
expect_report "from the start" 1 "the saved game .*server.db cannot be read or written"

# After a login, the next request cannot be kept.
mkfifo "$work/in"
"$drive" --profile "$work/later" <"$work/in" > >(cat >"$work/out") 2> >(cat >"$work/err") &
game=$!
exec 3>"$work/in"
printf 'login veteran\ndump\n' >&3
for _ in {1..600}; do
    [[ -s $work/out ]] && break
    kill -0 $game 2>/dev/null || fail "ended before the limit"
    sleep 0.1
done
[[ -s $work/out ]] || fail "no login within a minute"
prlimit --pid $game --fsize=0
# The friends' harbour asks the server, which keeps each reply.
printf 'tap 90 50\nwait 2\n' >&3
exec 3>&-
code=0
timeout 60 tail --pid=$game -f /dev/null || fail "still running a minute after the limit"
wait $game || code=$?
expect_report "after a login" 1 "refused 'openInteractModel' with code 14"
echo "reported the saved game's failed writes twice"
