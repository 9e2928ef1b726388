#!/usr/bin/env bash
# A tuning file that is missing or malformed stops the desktop game with one message that names the file and the
# field, a failing exit status, and the saved progress as it was.
set -uo pipefail
game=$1
resources=$(dirname "$game")/Resources

fail() {
    echo "$*" >&2
    exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
export SDL_VIDEODRIVER=offscreen
# The game finds its resources beside itself, so each case runs a copy of it beside a copy of them.
cp "$game" "$work/zorvek"
export XDG_DATA_HOME=$work/data

# A first, sound launch leaves a save behind.
cp -rL "$resources" "$work/Resources"
"$work/zorvek" 2>"$work/errors" &
pid=$!
for _ in $(seq 100); do
    [ -e "$XDG_DATA_HOME/Zorvek/Zorvek/zorvek.db" ] && break
    sleep 0.1
done
sleep 1
kill -TERM "$pid"
wait "$pid" || fail "the sound launch failed: $(cat "$work/errors")"
# The copy of the last good start is taken at every start, so the save itself is what must not change.
saved=$(cat "$XDG_DATA_HOME"/Zorvek/Zorvek/zorvek.db | md5sum)

check() {
    local case=$1 expected=$2
    timeout 20 "$work/zorvek" 2>"$work/errors"
    status=$?
    [ "$status" -ne 0 ] && [ "$status" -ne 124 ] || fail "$case: the game did not stop with a failure (status $status)"
    messages=$(grep -v '^ALSA lib' "$work/errors" | grep -vc '^warning: ')
    [ "$messages" -eq 1 ] || fail "$case: not one message: $(cat "$work/errors")"
    grep -q -- "$expected" "$work/errors" || fail "$case: the message does not name $expected: $(cat "$work/errors")"
    [ "$(cat "$XDG_DATA_HOME"/Zorvek/Zorvek/zorvek.db | md5sum)" = "$saved" ] || fail "$case: the save changed"
    [ -z "$(ls "$XDG_DATA_HOME/Zorvek/Zorvek" | grep damaged)" ] || fail "$case: the save was set aside"
}

file="$work/Resources/Locations Settings.json"
printf '{"locations": [' >"$file"
check "a malformed file" "Locations Settings"

rm "$file"
check "a missing file" "Locations Settings"

cp "$resources/Locations Settings.json" "$file"
sed -i '0,/"foodCount": [0-9]*/s//"foodCount": "many"/' "$file"
check "a field of the wrong kind" "Locations Settings.*foodCount"
exit 0
