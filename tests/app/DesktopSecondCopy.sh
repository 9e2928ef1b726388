#!/usr/bin/env bash
# A second copy of the desktop game on the same data folder says why it cannot start and exits with a failure, and
# leaves the first copy playing and its progress whole.
set -uo pipefail
game=$1

fail() {
    echo "$*" >&2
    exit 1
}

data=$(mktemp -d)
first=
trap '[ -n "$first" ] && kill -KILL "$first" 2>/dev/null; rm -rf "$data"' EXIT
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
export XDG_DATA_HOME=$data SDL_VIDEODRIVER=offscreen
folder=$data/Zorvek/Zorvek

"$game" 2>"$data/first-errors" &
first=$!
# The first copy holds the store once it has made its save file.
for _ in $(seq 100); do
    [ -e "$folder/zorvek.db" ] && break
    kill -0 "$first" 2>/dev/null || fail "the first copy ended by itself: $(cat "$data/first-errors")"
    sleep 0.1
done
[ -e "$folder/zorvek.db" ] || fail "the first copy made no save file"
sleep 0.5

timeout 10 "$game" 2>"$data/second-errors"
status=$?
[ "$status" -ne 0 ] || fail "the second copy started and exited with 0"
[ "$status" -ne 124 ] || fail "the second copy kept running"
[ "$(wc -l <"$data/second-errors")" -eq 1 ] || fail "not one message from the second copy: $(cat "$data/second-errors")"
grep -q "another copy of the game is using the save folder" "$data/second-errors" ||
    fail "no clear message from the second copy: $(cat "$data/second-errors")"

kill -0 "$first" 2>/dev/null || fail "the first copy ended when the second started: $(cat "$data/first-errors")"
kill -TERM "$first"
wait "$first"
status=$?
first=
[ "$status" -eq 0 ] || fail "the first copy exited with status $status: $(cat "$data/first-errors")"
if ls "$folder" | grep -q damaged; then
    fail "a save file was set aside as damaged: $(ls "$folder")"
fi
exit 0
