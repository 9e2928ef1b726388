#!/usr/bin/env bash
# The desktop game starts without a display of its own, keeps running, and on SIGTERM saves and exits with 0. Without
# any display, or without OpenGL ES 3, it says what it needs and fails.
set -uo pipefail
game=$1
# Long enough for start-up under the sanitizers and some frames after it.
runningSeconds=3

fail() {
    echo "$*" >&2
    exit 1
}

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# The system's graphics drivers keep allocations of their own until the process ends; our own code is checked for
# leaks by the unit tests, so here the leak check would only report the drivers.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0

XDG_DATA_HOME=$data SDL_VIDEODRIVER=offscreen "$game" 2>"$data/errors" &
pid=$!
sleep "$runningSeconds"
if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"
    fail "the game ended by itself with status $?: $(cat "$data/errors")"
fi
kill -TERM "$pid"
wait "$pid"
status=$?
[ "$status" -eq 0 ] || fail "the game exited with status $status on SIGTERM: $(cat "$data/errors")"
[ -n "$(ls -A "$data/Zorvek/Zorvek" 2>/dev/null)" ] || fail "the game kept nothing in its data folder"

env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=none "$game" 2>"$data/errors"
status=$?
[ "$status" -ne 0 ] || fail "the game started without a display"
grep -q "Zorvek needs a display" "$data/errors" || fail "no clear message without a display: $(cat "$data/errors")"
# Mesa can be told to offer no more than OpenGL ES 2.
XDG_DATA_HOME=$data SDL_VIDEODRIVER=offscreen MESA_GLES_VERSION_OVERRIDE=2.0 "$game" 2>"$data/errors"
status=$?
[ "$status" -ne 0 ] || fail "the game started without OpenGL ES 3"
grep -q "Zorvek needs OpenGL ES 3.0" "$data/errors" || fail "no clear message without OpenGL ES 3: $(cat "$data/errors")"
exit 0
